#include "fmuPrintLine.h"

#include "driver/untDriver.h"
#include "pages/receipts/GraphicsPageWidgets.h"
#include "pages/receipts/PrintPageFields.h"
#include "pages/receipts/RasterLoaders.h"

#include <QBoxLayout>

namespace {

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
    line.addLayout(TLayoutKind::Form).addRows({
        {.name = "edtLineDataHex", .caption = tr("Данные, Hex:"), .hint = "LineDataHex",
         .value = QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF "), .maximum = MaxHexLength},
        {.name = "seLineNumber", .kind = TFieldKind::Spin, .caption = tr("Количество, 0..65535:"), .hint = "LineNumber", .value = 10,
         .minimum = 1, .maximum = 65535},
        {.name = "chbLineSwapBytes", .kind = TFieldKind::Check, .caption = tr("Переворачивать байты"), .hint = "LineSwapBytes"},
    });
    static_cast<QBoxLayout *>(line.layout())->setStretch(0, 1);
    TPageBuilder modes = line.addLayout(TLayoutKind::Vertical);
    AddGraphicsModeFields(modes);
    line.addButtons({{"btnPrintLine", tr("Печать линии"), "PrintLine", [this] { btnPrintLineClick(); }}});

    TPageBuilder blackLine = page.addGroup({tr("Печать черной линии"), "gbBlackLine"}, TLayoutKind::Horizontal);
    blackLine.addLayout(TLayoutKind::Form).addRows({
        {.name = "seBlackLineNumber", .kind = TFieldKind::Spin, .caption = tr("Количество линий:"), .value = 20, .maximum = 65535},
        {.name = "seBlackLineLength", .kind = TFieldKind::Spin, .caption = tr("Длина линии, байт:"), .value = 0, .maximum = 65535},
    });
    static_cast<QBoxLayout *>(blackLine.layout())->setStretch(0, 1);
    blackLine.addButtons({{"btnPrintBlackLine", tr("Печать линии"), "PrintLine", [this] { btnPrintBlackLineClick(); }}});
    page.addStretch();
}

void TfmPrintLine::btnPrintLineClick()
{
    const QList<PrintModeValue> modes = PrintModeValues(FControls, GraphicsPrintModes());
    const QString hex = FControls.text("edtLineDataHex");
    const int count = FControls.number("seLineNumber");
    const bool swap = FControls.isChecked("chbLineSwapBytes");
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
    const int count = FControls.number("seBlackLineNumber");
    const int length = FControls.number("seBlackLineLength");
    runHandler([&](TDriver &d) { PrintBlackLine(d, count, length); });
}
