/*
 * Builds the 2D barcode page and drives the driver's 2D barcode calls. Each barcode type has its
 * own five parameter captions; they are gathered once into FParameters, and SetParams rewrites the
 * five parameter labels whenever the type combo changes or the page is updated. Printing from a
 * file needs an order: open a file into FData, load it to the device block by block, which also
 * sets the start block and data length, then print. Printing from a string loads and prints in one
 * call. Both prints read every control first through params and then run inside runHandler.
 */
#include "fmu2DBarcode.h"

#include "core/FileUtils.h"
#include "driver/DeviceLimits.h"
#include "driver/untDriver.h"
#include "pages/receipts/GraphicsPageWidgets.h"
#include "toolkit/Prompts.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

// Index i of the two arrays pairs a parameter spin box with the label renamed for it.
constexpr int ParameterCount = 5;
constexpr const char *ParameterNames[ParameterCount] = {"seParameter1", "seParameter2", "seParameter3", "seParameter4",
                                                        "seParameter5"};
constexpr const char *ParameterLabels[ParameterCount] = {"lblParameter1", "lblParameter2", "lblParameter3",
                                                         "lblParameter4", "lblParameter5"};

} // namespace

Tfm2DBarcode::Tfm2DBarcode(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fm2DBarcode"));
    setWindowTitle(tr("2D штрихкод"));
    BuildControlsOrDefer();
}

void Tfm2DBarcode::BuildControls()
{
    // FParameters gets one caption list per barcode type, in the order of the type combo's items,
    // so a combo index picks its list.
    const TCodedItems types = TwoDBarcodeTypes();
    for (int index = 0; index < types.size(); ++index)
        FParameters.append(TwoDBarcodeParameterCaptions(index));
    // The labels start with the first type's captions, matching the combo's initial value 0.
    const QStringList &captions = FParameters.first();
    // Every parameter is a spin box limited to 0..255; only the hint and the default differ
    // between the five.
    const auto parameter = [&](int index, const char *hint, int value) {
        return TFieldRow{.name = ParameterNames[index], .kind = TFieldKind::Spin, .caption = captions.at(index),
                         .hint = hint, .value = value, .maximum = 255};
    };

    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder params = page.addGroup({tr("Параметры"), "gbParams"}, TLayoutKind::Vertical);
    TPageBuilder fields = params.addLayout(TLayoutKind::Form);
    fields.addRows({
        CodedCombo({.name = "cbBarcodeType", .caption = tr("Тип штрихкода:"), .hint = "BarcodeType", .value = 0,
                    .onChange = [this] { SetParams(FControls.index("cbBarcodeType")); }},
                   types),
        {.name = "seBarcodeDataLength", .kind = TFieldKind::Spin, .caption = tr("Длина данных:"), .hint = "BarcodeDataLength",
         .value = 0, .maximum = 65535},
        {.name = "seStartBlockNumber", .kind = TFieldKind::Spin, .caption = tr("Начальный блок:"),
         .hint = "BarcodeStartBlockNumber", .value = 0, .maximum = 255},
        parameter(0, "BarcodeParameter1", 0),
        parameter(1, "BarcodeParameter2", 0),
        parameter(2, "BarcodeParameter3", 6),
        parameter(3, "BarcodeParameter4", 0),
        parameter(4, "BarcodeParameter5", 2),
        {.name = "cbAlignment", .kind = TFieldKind::Combo, .caption = tr("Выравнивание:"), .hint = "BarcodeAlignment",
         .items = {tr("по центру"), tr("влево"), tr("вправо")}},
    });
    // The captions change with the barcode type, so their labels are reached by name.
    auto *form = qobject_cast<QFormLayout *>(fields.layout());
    // Renaming the labels lets SetParams set their text through FControls by these names.
    for (int i = 0; i < ParameterCount; ++i)
        form->labelForField(FControls.get<QSpinBox>(ParameterNames[i]))->setObjectName(QLatin1String(ParameterLabels[i]));
    params.addRows({
        {.name = "chbCutPaper", .kind = TFieldKind::Check, .caption = tr("Выполнять отрезку"), .value = false},
        {.name = "chbDelayedPrint", .kind = TFieldKind::Check, .caption = tr("Отложенная печать"), .hint = "DelayedPrint",
         .value = false},
    });

    TPageBuilder file = page.addGroup({tr("Печать штрихкода из файла"), "gbFile"}, TLayoutKind::Horizontal);
    file.addButtons({{"btnOpenFile", tr("Открыть файл"), nullptr, [this] { btnOpenFileClick(); }}});
    file.addRow({.name = "edtFileStatus", .value = tr("Файл не открыт"),
                 .options = FieldOption::ReadOnly | FieldOption::NotPersisted | FieldOption::Stretch});
    file.addButtons({
        {"btnLoadData", tr("Загрузить данные"), "LoadBlockData", [this] { btnLoadDataClick(); }},
        {"btnPrintFromFile", tr("Распечатать ШК"), "Print2DBarcode", [this] { btnPrintFromFileClick(); }},
    });

    TPageBuilder string = page.addGroup({tr("Печать штрихкода из строки"), "gbString"}, TLayoutKind::Horizontal);
    string.addLayout(TLayoutKind::Form, 1).addRow({.name = "edtBarcode", .caption = tr("Штрихкод:"), .hint = "BarCode"});
    string.addButtons({{"btnPrintFromString", tr("Распечатать ШК"), "LoadAndPrint2DBarcode", [this] { btnPrintFromStringClick(); }}});
    page.addStretch();

    // Makes the labels match the first type even before any change of the combo.
    SetParams(0);
}

void Tfm2DBarcode::UpdatePage()
{
    // Reapplies the captions of whatever type is selected when the page is refreshed.
    SetParams(FControls.index("cbBarcodeType"));
}

void Tfm2DBarcode::SetParams(int typeIndex)
{
    // Guards an empty combo, whose index is -1, and any index beyond the caption lists.
    if (typeIndex < 0 || typeIndex >= FParameters.size())
        return;
    for (int i = 0; i < ParameterCount; ++i)
        FControls.setText(ParameterLabels[i], FParameters.at(typeIndex).at(i));
}

void Tfm2DBarcode::OpenDataFile(const QString &fileName)
{
    // The read is bounded by the device's QR code data limit.
    FData = ReadFileData(fileName, DeviceLimits::QrCodeMaxDataBytes);
    FControls.setText("edtFileStatus", FileOpenedStatus(FData.size()));
}

void Tfm2DBarcode::btnOpenFileClick()
{
    const QString fileName = PromptOpenFile(this, ProgramFolder(), QString());
    if (!fileName.isEmpty())
        OpenDataFile(fileName);
}

void Tfm2DBarcode::btnLoadDataClick()
{
    runHandler([this](TDriver &d) {
        // After the blocks are loaded, the start block becomes 0 and the length becomes the byte
        // count, so a following print from file uses exactly the loaded data.
        LoadBarcodeBlocks(d, FData);
        FControls.setNumber("seStartBlockNumber", 0);
        FControls.setNumber("seBarcodeDataLength", static_cast<int>(FData.size()));
    });
}

void Tfm2DBarcode::btnPrintFromFileClick()
{
    const T2DBarcodeParams values = params();
    // The length comes from the spin box, not from FData, so a value typed in by hand is what the
    // device receives.
    const int length = FControls.number("seBarcodeDataLength");
    const bool cut = FControls.isChecked("chbCutPaper");
    runHandler([&](TDriver &d) {
        d.put_BarcodeType(values.barcodeType);
        d.put_BarcodeDataLength(length);
        Set2DBarcodeParams(d, values);
        Check(d.Print2DBarcode());
        if (cut)
            CutPaper(d);
    });
}

void Tfm2DBarcode::btnPrintFromStringClick()
{
    const T2DBarcodeParams values = params();
    const QString data = FControls.text("edtBarcode");
    const bool cut = FControls.isChecked("chbCutPaper");
    runHandler([&](TDriver &d) {
        d.put_BarCode(data);
        Set2DBarcodeParams(d, values);
        d.LoadAndPrint2DBarcode();
        if (cut)
            CutPaper(d);
    });
}

T2DBarcodeParams Tfm2DBarcode::params() const
{
    T2DBarcodeParams values;
    // The type sent is the combo item's data code, while captions are chosen by the item's index.
    values.barcodeType = FControls.itemData("cbBarcodeType").toInt();
    values.startBlock = FControls.number("seStartBlockNumber");
    for (int i = 0; i < ParameterCount; ++i)
        values.parameters[i] = FControls.number(ParameterNames[i]);
    // The index order is centre 0, left 1, right 2.
    values.alignment = FControls.index("cbAlignment");
    values.delayedPrint = FControls.isChecked("chbDelayedPrint");
    return values;
}
