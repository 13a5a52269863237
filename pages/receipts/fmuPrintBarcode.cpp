/*
 * Builds the barcode page: data, type, alignment, text position, bar width, height and first line,
 * plus cut, maximum width and byte swap options. One printBarcode routine serves three buttons;
 * EAN13 sends only the data, while the graphics and line methods set the full parameter list and
 * each adds its own extra property. Initialize fills the alignment combo with translated texts and
 * resets the type. After printing, a maximum-width sample and a cut may follow, with pauses
 * between driver calls.
 */
#include "fmuPrintBarcode.h"

#include "driver/untDriver.h"
#include "pages/receipts/BarcodePrinting.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QThread>

namespace {

// The longest text the data edit accepts.
constexpr int MaxDataLength = 4096;

} // namespace

TfmPrintBarcode::TfmPrintBarcode(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintBarcode"));
    setWindowTitle(tr("Штрихкод"));
    BuildControlsOrDefer();
}

void TfmPrintBarcode::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    TPageBuilder left = page.addLayout(TLayoutKind::Vertical, 1);
    left.addLayout(TLayoutKind::Form).addRows({
        {.name = edtBarcode, .caption = tr("Данные штрихкода:"), .hint = "BarCode",
         .value = QStringLiteral("12345678901234567890"), .maximum = MaxDataLength},
        {.name = cbBarcodeType, .caption = tr("Тип штрихкода:"), .hint = "BarcodeType",
         .items = {tr("0. Code128A (только линии)"), tr("1. Code128B (только линии)"), tr("2. Code128C (только линии)"),
                   tr("3. QR Code (только графика)"), tr("4. Code128 auto"), tr("5. Code39"), tr("6. Code93"),
                   tr("7. ITF14"), tr("8. UPCA"), tr("9. UPCE"), tr("10. PDF417 (только графика)"),
                   tr("11. AZTEC (только графика)"), tr("12. ITF 2 of 5 Interleaved")}},
        {.name = cbBarcodeAlignment, .caption = tr("Выравнивание:"), .hint = "BarcodeAlignment"},
        {.name = cbPrintBarcodeText, .caption = tr("Печать текста:"), .hint = "PrintBarcodeText",
         .items = {tr("не печатать"), tr("под штрихкодом"), tr("над штрихкодом"), tr("под и над штрихкодом")}},
        {.name = seBarWidth, .caption = tr("Ширина штриха, точек:"), .hint = "BarWidth",
         .value = 2, .maximum = 255},
        {.name = seLineNumber, .caption = tr("Высота штрихкода, точек:"), .hint = "LineNumber",
         .value = 100, .maximum = MaxBarcodeLine},
        {.name = seFirstLineNumber, .caption = tr("Номер первой линии:"),
         .hint = "FirstLineNumber", .value = 1, .maximum = MaxBarcodeLine},
    });
    left.addLayout(TLayoutKind::Vertical).addRows({
        {.name = chbCutPaper, .caption = tr("Выполнять отрезку"), .value = true},
        {.name = chbPrintMaxWidth, .caption = tr("Печатать максимальную ширину"), .value = false},
        {.name = chbLineSwapBytes, .caption = tr("Переворачивать байты"), .hint = "LineSwapBytes",
         .value = false},
    });
    left.addStretch();
    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnPrintBarcodeGraph", tr("Печать штрихкода графикой"), "PrintBarcodeGraph", [this] { printBarcode(Method::Graph); }},
        {"btnPrintBarcodeLine", tr("Печать штрихкода линией"), "PrintBarcodeLine", [this] { printBarcode(Method::Line); }},
        {"btnPrintBarCode", tr("Печать штрихкода (EAN13)"), "PrintBarCode", [this] { printBarcode(Method::EAN13); }},
    });
    buttons.addStretch();
}

void TfmPrintBarcode::Initialize()
{
    // Puts the type back to its first item, Code128A.
    FControls.setIndex(cbBarcodeType, 0);
    // Translates in the TavrixRes context; QT_TRANSLATE_NOOP marks the same texts under that
    // context so they can be found.
    const auto res = [](const char *text) { return QCoreApplication::translate("TavrixRes", text); };
    auto *alignment = FControls.get(cbBarcodeAlignment);
    // Emptied first so repeated calls do not add the three items again.
    alignment->clear();
    alignment->addItems({res(QT_TRANSLATE_NOOP("TavrixRes", "По центру")), res(QT_TRANSLATE_NOOP("TavrixRes", "Влево")),
                         res(QT_TRANSLATE_NOOP("TavrixRes", "Вправо"))});
    alignment->setCurrentIndex(0);
}

void TfmPrintBarcode::printBarcode(Method method)
{
    const QString data = FControls.text(edtBarcode);
    // The type sent is the combo index, which matches the number in front of each item text, 0 to
    // 12.
    const int type = FControls.index(cbBarcodeType);
    const int alignment = FControls.index(cbBarcodeAlignment);
    const int text = FControls.index(cbPrintBarcodeText);
    const int barWidth = FControls.number(seBarWidth);
    const int height = FControls.number(seLineNumber);
    const int firstLine = FControls.number(seFirstLineNumber);
    const bool swap = FControls.isChecked(chbLineSwapBytes);
    const bool cut = FControls.isChecked(chbCutPaper);
    // All inputs are read before the handler runs.
    const bool maxWidth = FControls.isChecked(chbPrintMaxWidth);
    runHandler([&](TDriver &d) {
        if (method == Method::EAN13) {
            d.put_BarCode(data);
            Check(d.PrintBarCode());
        } else {
            // Both graphic and line methods print on the receipt ribbon; the first line is set
            // only for graphics and the byte swap only for lines.
            d.put_UseReceiptRibbon(true);
            d.put_LineNumber(height);
            if (method == Method::Graph)
                d.put_FirstLineNumber(firstLine);
            d.put_BarCode(data);
            d.put_BarcodeType(type);
            d.put_BarWidth(barWidth);
            d.put_BarcodeAlignment(alignment);
            d.put_PrintBarcodeText(text);
            if (method == Method::Line)
                d.put_LineSwapBytes(swap);
            Check(method == Method::Graph ? d.PrintBarcodeGraph() : d.PrintBarcodeLine());
        }
        // For graphics the pause comes before the maximum-width sample; for lines it comes after.
        if (maxWidth) {
            if (method == Method::Graph) {
                QThread::msleep(PrinterPauseMs);
                PrintMaxWidthGraph(d);
            } else {
                PrintMaxWidthLine(d);
                QThread::msleep(PrinterPauseMs);
            }
        }
        // The cut gets the printer pause as both of its delays.
        if (cut)
            CutPaper(d, PrinterPauseMs, PrinterPauseMs);
    });
}
