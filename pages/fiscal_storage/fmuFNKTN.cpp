/*
 * Builds a page that sends one product code to the fiscal storage through the driver. The operator
 * picks a code type, types the code data and chooses whether that text is read as ASCII or as hex.
 * Both the type combo's onChange and FormShow run cbMarkingTypeChange, which enables the GTIN
 * field only for the GS1 Data Matrix type and shows the data hint for the chosen type. On send,
 * the driver gets the type first and the data second. The MarkingType value read back from the
 * driver then decides which data properties are filled before FNSendItemCodeData.
 */
#include "pages/fiscal_storage/fmuFNKTN.h"

#include "core/fiscal_storage/MarkingCodeTexts.h"
#include "driver/HexConversion.h"
#include "driver/untDriver.h"

#include <QLineEdit>

namespace {

// Equals the GS1 Data Matrix entry in markingTypes; only this type takes a serial number plus a
// separate GTIN.
constexpr int32_t GS1DataMatrix = 17485;

// The product code types.
TCodedItems markingTypes()
{
    // Each pair is the code the driver takes and its caption; the combo hands back the code as
    // item data, so the order here is only the display order.
    return {
        {0, TfmFNKTN::tr("Нераспознанный код (0)")},
        {17672, TfmFNKTN::tr("Код EAN-8, UPC-E (17672)")},
        {17677, TfmFNKTN::tr("Код EAN-13, UPC-A (17677)")},
        {18702, TfmFNKTN::tr("Код ITF-14 (18702)")},
        {17485, TfmFNKTN::tr("Код GS1 Data Matrix (17485)")},
        {21062, TfmFNKTN::tr("Код мехового изделия (21062)")},
        {50452, TfmFNKTN::tr("Код EGAIS 2.0 PDF14 (50452)")},
        {50462, TfmFNKTN::tr("Код EGAIS 3.0 Data Matrix (50462)")},
    };
}

// The hint for the data a product code type takes.
QString markingDataInfo(int32_t markingType)
{
    // Any value not in the switch falls through to the empty string below, which clears the hint
    // label.
    switch (markingType) {
    case 0: return TfmFNKTN::tr("Массив информации шк товара. Длина до 30 байт");
    case 17672: return TfmFNKTN::tr("Код товара в кодировке EAN-8 в формате ASCII. 8 цифр");
    case 17677: return TfmFNKTN::tr("Код товара в кодировке EAN-13 в формате ASCII. 13 цифр");
    case 18702: return TfmFNKTN::tr("Код товара в кодировке ITF-14 в формате ASCII. 14 цифр");
    case 17485: return TfmFNKTN::tr("Серийный номер (и GTIN)");
    case 21062: return TfmFNKTN::tr("Код мехового изделия. 20 символов (СС-ЦЦЦЦЦЦ-СССССССССС)");
    case 50452: return TfmFNKTN::tr("Код EGAIS 2.0 в кодировке ASCII. 23 символа (с 9 по 31 из 68)");
    case 50462: return TfmFNKTN::tr("Код EGAIS 3.0 в кодировке ASCII. Первые 14 символов из 150");
    }
    return {};
}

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
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addLayout(TLayoutKind::Form)
        .addRows({
            CodedCombo({.name = cbMarkingType, .caption = tr("Тип КТ:"), .hint = "MarkingType", .value = 0,
                        .onChange = [this] { cbMarkingTypeChange(); }},
                       markingTypes()),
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
    // Runs once after the controls exist, so the GTIN state and hint match the initial type 0
    // before any change event.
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
    const bool dataMatrix = SelectedMarkingType() == GS1DataMatrix;
    auto *gtin = FControls.get(edtGTIN);
    gtin->setEnabled(dataMatrix);
    gtin->setBackgroundRole(dataMatrix ? QPalette::Base : QPalette::Button);
    // With no selection (index -1) the hint is not touched and keeps its last text.
    if (FControls.index(cbMarkingType) >= 0)
        FControls.setText(lblDataInfo, markingDataInfo(SelectedMarkingType()));
}

void TfmFNKTN::btnFNSendItemCodeDataClick()
{
    runHandler([&](TDriver &d) {
        const QString text = TextWithoutLineBreaks(FControls.text(memBarcode));
        d.put_MarkingType(SelectedMarkingType());
        // The type is read back from the driver rather than from the combo, so the branch follows
        // whatever value the driver kept.
        if (d.get_MarkingType() == GS1DataMatrix) {
            // With HEX checked, the serial is decoded from hex and passed as a Latin-1 string with
            // one character per byte; other types give the hex text to put_BarcodeHex unchanged.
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
