#include "pages/fiscal_storage/fmuFNKTN.h"

#include "core/fiscal_storage/MarkingCodeTexts.h"
#include "driver/HexConversion.h"
#include "driver/untDriver.h"
#include "shell/Guarded.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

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

    cbMarkingType = new QComboBox(this);
    cbMarkingType->setObjectName(QStringLiteral("cbMarkingType"));
    cbMarkingType->setToolTip(QStringLiteral("MarkingType"));
    for (const TMarkingTypeRow &row : MarkingTypes)
        cbMarkingType->addItem(tr(row.caption), row.code);
    cbMarkingType->setCurrentIndex(0);
    edtGTIN = new QLineEdit(this);
    edtGTIN->setObjectName(QStringLiteral("edtGTIN"));
    edtGTIN->setToolTip(QStringLiteral("GTIN"));
    lblDataInfo = new QLabel(QStringLiteral("Serial:"), this);
    lblDataInfo->setObjectName(QStringLiteral("lblDataInfo"));
    memBarcode = new QPlainTextEdit(this);
    memBarcode->setObjectName(QStringLiteral("memBarcode"));
    rbASCII = new QRadioButton(tr("Интерпретировать как ASCII"), this);
    rbASCII->setObjectName(QStringLiteral("rbASCII"));
    rbASCII->setChecked(true);
    rbHEX = new QRadioButton(tr("Интерпретировать как HEX"), this);
    rbHEX->setObjectName(QStringLiteral("rbHEX"));
    btnFNSendItemCodeData = new QPushButton(tr("Передать КТ"), this);
    btnFNSendItemCodeData->setObjectName(QStringLiteral("btnFNSendItemCodeData"));
    btnFNSendItemCodeData->setToolTip(QStringLiteral("FNSendItemCodeData"));

    auto *form = new QFormLayout;
    form->addRow(tr("Тип КТ:"), cbMarkingType);
    form->addRow(tr("GTIN:"), edtGTIN);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblDataInfo);
    layout->addWidget(memBarcode, 1);
    layout->addWidget(rbASCII);
    layout->addWidget(rbHEX);
    layout->addWidget(btnFNSendItemCodeData);

    connect(cbMarkingType, &QComboBox::currentIndexChanged, this, [this] { runGuarded([this] { cbMarkingTypeChange(); }, this); });
    connect(btnFNSendItemCodeData, &QPushButton::clicked, this, [this] { btnFNSendItemCodeDataClick(); });
    cbMarkingTypeChange();
}

int32_t TfmFNKTN::SelectedMarkingType() const
{
    return cbMarkingType->currentData().toInt();
}

void TfmFNKTN::cbMarkingTypeChange()
{
    const int index = cbMarkingType->currentIndex();
    const bool dataMatrix = SelectedMarkingType() == GS1DataMatrix;
    edtGTIN->setEnabled(dataMatrix);
    edtGTIN->setBackgroundRole(dataMatrix ? QPalette::Base : QPalette::Button);
    if (index >= 0)
        lblDataInfo->setText(tr(MarkingTypes[index].dataInfo));
}

void TfmFNKTN::btnFNSendItemCodeDataClick()
{
    runHandler([&](TDriver &d) {
        const QString text = TextWithoutLineBreaks(memBarcode->toPlainText());
        d.put_MarkingType(SelectedMarkingType());
        if (d.get_MarkingType() == GS1DataMatrix) {
            d.put_SerialNumber(rbHEX->isChecked() ? QString::fromLatin1(HexToBytes(text)) : text);
            d.put_GTIN(edtGTIN->text());
        } else if (rbHEX->isChecked()) {
            d.put_BarcodeHex(text);
        } else {
            d.put_BarCode(text);
        }
        d.FNSendItemCodeData();
    });
}
