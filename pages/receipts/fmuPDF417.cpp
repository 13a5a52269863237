/*
 * Builds the PDF417 page: symbol parameters, a cut option, and a file whose bytes become the
 * code's data. Opening a file stores its bytes in FData and shows their count; the print button
 * turns the combo indexes into parameter values and passes them with FData to PrintPDF417, then
 * cuts if asked. A separate button only cuts the paper.
 */
#include "fmuPDF417.h"

#include "core/FileUtils.h"
#include "driver/DeviceLimits.h"
#include "driver/untDriver.h"
#include "pages/receipts/BarcodePrinting.h"
#include "pages/receipts/GraphicsPageWidgets.h"
#include "toolkit/Prompts.h"

namespace {

// The columns combo holds 0 for automatic and then 1 to this count, so its index is the column
// count itself.
constexpr int MaxColumns = 30;
// The module size combos start here, so combo index 0 means size 2.
constexpr int SmallestModule = 2;

// Yields the seven texts 2 to 8, whose positions are offset by SmallestModule from their values.
QStringList moduleSizes()
{
    QStringList items;
    for (int size = SmallestModule; size <= 8; ++size)
        items.append(QString::number(size));
    return items;
}

} // namespace

TfmPDF417::TfmPDF417(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPDF417"));
    setWindowTitle(tr("PDF417"));
    BuildControlsOrDefer();
}

void TfmPDF417::BuildControls()
{
    // Item 0 stands for automatic selection.
    QStringList columns{tr("0, autoselect")};
    for (int count = 1; count <= MaxColumns; ++count)
        columns.append(QString::number(count));

    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addRow({.kind = TFieldKind::Label, .value = tr("Печать штрих-кода PDF417 на принтере VKP80")});
    TPageBuilder pdf = page.addGroup({tr("PDF417"), "gbPDF417"}, TLayoutKind::Vertical);
    pdf.addLayout(TLayoutKind::Form).addRows({
        {.name = "cbColumns", .kind = TFieldKind::Combo, .caption = tr("Количество колонок, 0..30:"),
         .hint = "BarcodeParameter1", .items = columns},
        {.name = "seRows", .kind = TFieldKind::Spin, .caption = tr("Количество рядов, 0, 3..90:"), .hint = "BarcodeParameter2",
         .value = 0, .maximum = 255},
        {.name = "cbModuleWidth", .kind = TFieldKind::Combo, .caption = tr("Ширина модуля, 2..8:"), .hint = "BarcodeParameter3",
         .value = 1, .items = moduleSizes()},
        {.name = "cbSymbolHeight", .kind = TFieldKind::Combo, .caption = tr("Высота символа, 2..8:"),
         .hint = "BarcodeParameter4", .value = 1, .items = moduleSizes()},
        {.name = "seErrorCorrectionLevel", .kind = TFieldKind::Spin, .caption = tr("Уровень коррекции ошибок:"),
         .hint = "BarcodeParameter5", .value = 0, .maximum = 255},
        {.name = "cbAlignment", .kind = TFieldKind::Combo, .caption = tr("Выравнивание:"), .hint = "BarcodeAlignment",
         .items = {tr("по центру"), tr("влево"), tr("вправо")}},
    });
    pdf.addRow({.name = "chbCutPaper", .kind = TFieldKind::Check, .caption = tr("Выполнять отрезку"), .value = true});
    pdf.addButtons({{"btnPrint", tr("Напечатать"), "LoadAndPrint2DBarcode", [this] { btnPrintClick(); }}});

    page.addButtons({{"btnCutPaper", tr("Выполнить отрезку"), "CutCheck", [this] { runHandler([](TDriver &d) { CutPaper(d); }); }}});

    TPageBuilder data = page.addGroup({tr("Данные"), "gbData"}, TLayoutKind::Horizontal);
    data.addButtons({{"btnOpenFile", tr("Открыть файл"), nullptr, [this] { btnOpenFileClick(); }}});
    data.addRow({.name = "edtFileStatus", .value = tr("Файл не открыт"),
                 .options = FieldOption::ReadOnly | FieldOption::NotPersisted | FieldOption::Stretch});
    page.addStretch();
}

void TfmPDF417::OpenDataFile(const QString &fileName)
{
    // The read is bounded by the device's PDF417 data limit.
    FData = ReadFileData(fileName, DeviceLimits::Pdf417MaxDataBytes);
    FControls.setText("edtFileStatus", FileOpenedStatus(FData.size()));
}

void TfmPDF417::btnOpenFileClick()
{
    const QString fileName = PromptOpenFile(this, ProgramFolder(), QString());
    if (!fileName.isEmpty())
        OpenDataFile(fileName);
}

void TfmPDF417::btnPrintClick()
{
    TPDF417Params params;
    // The index is the column count: index 0 asks for automatic, index 12 for twelve columns.
    params.columns = FControls.index("cbColumns");
    params.rows = FControls.number("seRows");
    // Index to size: index 0 gives 2, index 6 gives 8.
    params.moduleWidth = FControls.index("cbModuleWidth") + SmallestModule;
    params.symbolHeight = FControls.index("cbSymbolHeight") + SmallestModule;
    params.errorCorrection = FControls.number("seErrorCorrectionLevel");
    params.alignment = FControls.index("cbAlignment");
    // Every control is read before the handler runs.
    const bool cut = FControls.isChecked("chbCutPaper");
    runHandler([&](TDriver &d) {
        PrintPDF417(d, FData, params);
        if (cut)
            CutPaper(d);
    });
}
