/*
 * Prints either one raster line given as hex bytes, repeated a chosen number of times with the
 * graphics modes and an optional byte swap, or a number of solid black lines of a chosen byte
 * length through PrintBlackLine. Each button reads its controls first and then makes its driver
 * calls inside runHandler.
 */
#include "fmuPrintLine.h"

#include "driver/untDriver.h"
#include "pages/receipts/GraphicsPageWidgets.h"
#include "pages/receipts/PrintPageFields.h"
#include "pages/receipts/RasterLoaders.h"

namespace {

// Longest hex text accepted; the default text is twelve FF bytes, each followed by a space.
constexpr int MaxHexLength = 4096;

} // namespace

TfmPrintLine::TfmPrintLine(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintLine"));
    setWindowTitle(tr("Линия"));
    BuildControlsOrDefer();
}

void TfmPrintLine::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder line = page.addGroup({tr("Печать произвольной линии"), "gbLine"}, TLayoutKind::Horizontal);
    line.addLayout(TLayoutKind::Form, 1).addRows({
        {.name = edtLineDataHex, .caption = tr("Данные, Hex:"), .hint = "LineDataHex",
         .value = QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF "), .maximum = MaxHexLength},
        {.name = seLineNumber, .caption = tr("Количество, 0..65535:"), .hint = "LineNumber", .value = 10,
         .minimum = 1, .maximum = 65535},
        {.name = chbLineSwapBytes, .caption = tr("Переворачивать байты"), .hint = "LineSwapBytes"},
    });
    TPageBuilder modes = line.addLayout(TLayoutKind::Vertical);
    AddGraphicsModeFields(modes);
    line.addButtons({{"btnPrintLine", tr("Печать линии"), "PrintLine", [this] { btnPrintLineClick(); }}});

    TPageBuilder blackLine = page.addGroup({tr("Печать черной линии"), "gbBlackLine"}, TLayoutKind::Horizontal);
    blackLine.addLayout(TLayoutKind::Form, 1).addRows({
        {.name = seBlackLineNumber, .caption = tr("Количество линий:"), .value = 20, .maximum = 65535},
        {.name = seBlackLineLength, .caption = tr("Длина линии, байт:"), .value = 0, .maximum = 65535},
    });
    blackLine.addButtons({{"btnPrintBlackLine", tr("Печать линии"), "PrintLine", [this] { btnPrintBlackLineClick(); }}});
    page.addStretch();
}

void TfmPrintLine::btnPrintLineClick()
{
    const QList<PrintModeValue> modes = PrintModeValues(FControls, GraphicsPrintModes());
    const QString hex = FControls.text(edtLineDataHex);
    const int count = FControls.number(seLineNumber);
    const bool swap = FControls.isChecked(chbLineSwapBytes);
    // The modes are applied first, then the data, the count and the swap flag, and then one
    // PrintLine call.
    runHandler([&](TDriver &d) {
        applyPrintModes(d, modes);
        d.put_LineDataHex(hex);
        d.put_LineNumber(count);
        d.put_LineSwapBytes(swap);
        d.PrintLine();
    });
}

void TfmPrintLine::btnPrintBlackLineClick()
{
    // The length spin allows 0, which is passed to PrintBlackLine unchanged along with the count.
    const int count = FControls.number(seBlackLineNumber);
    const int length = FControls.number(seBlackLineLength);
    runHandler([&](TDriver &d) { PrintBlackLine(d, count, length); });
}
