/*
 * Builds a page that prints barcodes with the register's own barcode command: either one code from
 * the entered data and chosen type, or every code returned by SampleBarcodes through PrintBarcode.
 * Both buttons go through print. It reads the height, bar width, HRI position and HRI font from
 * the spin boxes and puts them into the driver. It then runs the body it was given, and afterwards
 * may cut the paper and print the maximal-width line, all inside one runHandler call. Initialize
 * selects the first barcode type.
 */
#include "fmuPrintBarcodePrinter.h"

#include "driver/untDriver.h"
#include "pages/receipts/BarcodePrinting.h"

TfmPrintBarcodePrinter::TfmPrintBarcodePrinter(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintBarcodePrinter"));
    setWindowTitle(tr("Штрихкод 2"));
    BuildControlsOrDefer();
}

void TfmPrintBarcodePrinter::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    TPageBuilder left = page.addLayout(TLayoutKind::Vertical, 1);
    left.addLayout(TLayoutKind::Form).addRows({
        {.name = "edtBarcode", .caption = tr("Данные штрихкода:"), .hint = "BarCode", .value = QStringLiteral("12345678901234567890")},
        CodedCombo({.name = "cbBarcodeType", .caption = tr("Тип штрихкода:"), .hint = "BarcodeType"}, PrinterBarcodeTypes()),
        {.name = "seBarWidth", .kind = TFieldKind::Spin, .caption = tr("Ширина штриха, точек:"), .hint = "BarWidth",
         .value = 2, .maximum = 255},
        {.name = "seLineNumber", .kind = TFieldKind::Spin, .caption = tr("Высота штрихкода, точек:"), .hint = "LineNumber",
         .value = 100, .maximum = MaxBarcodeLine},
        {.name = "seHRIFont", .kind = TFieldKind::Spin, .caption = tr("Шрифт HRI"), .hint = "FontType", .value = 0, .maximum = 255},
        {.name = "seHRIPosition", .kind = TFieldKind::Spin, .caption = tr("Позиция HRI:"), .hint = "HRIPosition", .value = 0,
         .maximum = 255},
    });
    left.addLayout(TLayoutKind::Vertical).addRows({
        {.name = "chbCutPaper", .kind = TFieldKind::Check, .caption = tr("Выполнять отрезку"), .value = true},
        {.name = "chbPrintMaxWidth", .kind = TFieldKind::Check, .caption = tr("Печатать максимальную ширину"), .value = true},
    });
    left.addStretch();
    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnPrintBarcode", tr("Печать штрихкода средствами принтера"), "PrintBarcodeUsingPrinter",
         [this] { btnPrintBarcodeClick(); }},
        {"btnPrintAllBarcodes", tr("Печатать все штрих-коды"), "PrintBarcodeUsingPrinter",
         [this] {
             // The sample sheet uses one set of common parameters from print for every code, so
             // only the sample passed to PrintBarcode differs between codes.
             print([](TDriver &d) {
                 for (const TBarcodeParams &sample : SampleBarcodes())
                     PrintBarcode(d, sample);
             });
         }},
    });
    buttons.addStretch();
}

void TfmPrintBarcodePrinter::Initialize()
{
    FControls.setIndex("cbBarcodeType", 0);
}

void TfmPrintBarcodePrinter::btnPrintBarcodeClick()
{
    // The type code comes from the combo's item data, not its position, so the order of
    // PrinterBarcodeTypes does not have to match the driver's numbering.
    const int type = FControls.itemData("cbBarcodeType").toInt();
    const QString data = FControls.text("edtBarcode");
    print([&](TDriver &d) {
        d.put_BarcodeType(type);
        d.put_BarCode(data);
        // Only the result of PrintBarcodeUsingPrinter goes through Check; the two setters before
        // it are not tested.
        Check(d.PrintBarcodeUsingPrinter());
    });
}

void TfmPrintBarcodePrinter::print(const std::function<void(TDriver &)> &printCodes)
{
    // All controls are read before runHandler, so the body passed to it touches only the driver.
    const int height = FControls.number("seLineNumber");
    const int barWidth = FControls.number("seBarWidth");
    const int hriPosition = FControls.number("seHRIPosition");
    const int hriFont = FControls.number("seHRIFont");
    const bool cut = FControls.isChecked("chbCutPaper");
    const bool maxWidth = FControls.isChecked("chbPrintMaxWidth");
    runHandler([&](TDriver &d) {
        // The common parameters are set before printCodes runs, so a body sets only the type and
        // data of each code.
        d.put_LineNumber(height);
        d.put_BarWidth(barWidth);
        d.put_HRIPosition(hriPosition);
        d.put_FontType(hriFont);
        printCodes(d);
        // The cut comes after all codes, and the maximal-width line comes after the cut; each step
        // runs only when its check box is on.
        if (cut)
            CutPaper(d, 0, PrinterPauseMs);
        if (maxWidth)
            PrintMaxWidthLine(d);
    });
}
