#include "pages/fiscal_storage/fmuFNKTN.h"

#include "core/fiscal_storage/MarkingCodeTexts.h"
#include "driver/HexConversion.h"
#include "driver/untDriver.h"

#include <QLineEdit>

namespace {

constexpr int32_t GS1DataMatrix = 17485;

struct TMarkingTypeRow
{
    int32_t code;
    const char *caption;
    const char *dataInfo;
};

// The product code types with the hint for the data each one takes.
const TMarkingTypeRow MarkingTypes[] = {
    {0, QT_TRANSLATE_NOOP("TfmFNKTN", "Нераспознанный код (0)"), QT_TRANSLATE_NOOP("TfmFNKTN", "Массив информации шк товара. Длина до 30 байт")},
    {17672, QT_TRANSLATE_NOOP("TfmFNKTN", "Код EAN-8, UPC-E (17672)"), QT_TRANSLATE_NOOP("TfmFNKTN", "Код товара в кодировке EAN-8 в формате ASCII. 8 цифр")},
    {17677, QT_TRANSLATE_NOOP("TfmFNKTN", "Код EAN-13, UPC-A (17677)"), QT_TRANSLATE_NOOP("TfmFNKTN", "Код товара в кодировке EAN-13 в формате ASCII. 13 цифр")},
    {18702, QT_TRANSLATE_NOOP("TfmFNKTN", "Код ITF-14 (18702)"), QT_TRANSLATE_NOOP("TfmFNKTN", "Код товара в кодировке ITF-14 в формате ASCII. 14 цифр")},
    {17485, QT_TRANSLATE_NOOP("TfmFNKTN", "Код GS1 Data Matrix (17485)"), QT_TRANSLATE_NOOP("TfmFNKTN", "Серийный номер (и GTIN)")},
    {21062, QT_TRANSLATE_NOOP("TfmFNKTN", "Код мехового изделия (21062)"), QT_TRANSLATE_NOOP("TfmFNKTN", "Код мехового изделия. 20 символов (СС-ЦЦЦЦЦЦ-СССССССССС)")},
    {50452, QT_TRANSLATE_NOOP("TfmFNKTN", "Код EGAIS 2.0 PDF14 (50452)"), QT_TRANSLATE_NOOP("TfmFNKTN", "Код EGAIS 2.0 в кодировке ASCII. 23 символа (с 9 по 31 из 68)")},
    {50462, QT_TRANSLATE_NOOP("TfmFNKTN", "Код EGAIS 3.0 Data Matrix (50462)"), QT_TRANSLATE_NOOP("TfmFNKTN", "Код EGAIS 3.0 в кодировке ASCII. Первые 14 символов из 150")},
};

} // namespace

TfmFNKTN::TfmFNKTN(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNKTN"));
    setWindowTitle(tr("КТ"));
    BuildControlsOrDefer();
}

void TfmFNKTN::BuildControls()
{
    QStringList types;
    QVariantList codes;
    for (const TMarkingTypeRow &row : MarkingTypes) {
        types.append(tr(row.caption));
        codes.append(row.code);
    }
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addLayout(TLayoutKind::Form)
        .addRows({
            {.name = cbMarkingType, .caption = tr("Тип КТ:"), .hint = "MarkingType", .value = 0,
             .items = types, .itemData = codes, .onChange = [this] { cbMarkingTypeChange(); }},
            {.name = edtGTIN, .caption = tr("GTIN:"), .hint = "GTIN"},
        });
    page.addRow({.name = lblDataInfo, .value = QStringLiteral("Serial:")});
    QWidget *barcode = page.addRow({.name = memBarcode});
    page.setStretch(barcode, 1);
    page.addRows({
        {.name = rbASCII, .caption = tr("Интерпретировать как ASCII"), .value = true},
        {.name = rbHEX, .caption = tr("Интерпретировать как HEX")},
    });
    page.addButtons({{"btnFNSendItemCodeData", tr("Передать КТ"), "FNSendItemCodeData", [this] { btnFNSendItemCodeDataClick(); }}});
    cbMarkingTypeChange();
}

int32_t TfmFNKTN::SelectedMarkingType() const
{
    return FControls.itemData(cbMarkingType).toInt();
}

void TfmFNKTN::FormShow()
{
    cbMarkingTypeChange();
}

void TfmFNKTN::cbMarkingTypeChange()
{
    const int index = FControls.index(cbMarkingType);
    const bool dataMatrix = SelectedMarkingType() == GS1DataMatrix;
    auto *gtin = FControls.get(edtGTIN);
    gtin->setEnabled(dataMatrix);
    gtin->setBackgroundRole(dataMatrix ? QPalette::Base : QPalette::Button);
    if (index >= 0)
        FControls.setText(lblDataInfo, tr(MarkingTypes[index].dataInfo));
}

void TfmFNKTN::btnFNSendItemCodeDataClick()
{
    runHandler([&](TDriver &d) {
        const QString text = TextWithoutLineBreaks(FControls.text(memBarcode));
        d.put_MarkingType(SelectedMarkingType());
        if (d.get_MarkingType() == GS1DataMatrix) {
            d.put_SerialNumber(FControls.isChecked(rbHEX) ? QString::fromLatin1(HexToBytes(text)) : text);
            d.put_GTIN(FControls.text(edtGTIN));
        } else if (FControls.isChecked(rbHEX)) {
            d.put_BarcodeHex(text);
        } else {
            d.put_BarCode(text);
        }
        d.FNSendItemCodeData();
    });
}
