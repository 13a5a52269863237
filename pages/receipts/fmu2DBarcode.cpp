#include "fmu2DBarcode.h"

#include "core/FileUtils.h"
#include "driver/untDriver.h"
#include "pages/receipts/GraphicsPageWidgets.h"
#include "shell/Guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

Tfm2DBarcode::Tfm2DBarcode(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fm2DBarcode"));
    setWindowTitle(tr("2D штрихкод"));

    auto *gbParams = new QGroupBox(tr("Параметры"), this);
    gbParams->setObjectName(QStringLiteral("gbParams"));
    auto *fields = new QFormLayout;
    cbBarcodeType = AddComboBox(gbParams, fields, "cbBarcodeType", tr("Тип штрихкода:"), {});
    cbBarcodeType->setToolTip(QStringLiteral("BarcodeType"));
    seBarcodeDataLength = AddSpinBox(gbParams, fields, "seBarcodeDataLength", tr("Длина данных:"), 0, 65535, 0);
    seBarcodeDataLength->setToolTip(QStringLiteral("BarcodeDataLength"));
    seStartBlockNumber = AddSpinBox(gbParams, fields, "seStartBlockNumber", tr("Начальный блок:"), 0, 255, 0);
    seStartBlockNumber->setToolTip(QStringLiteral("BarcodeStartBlockNumber"));
    const int defaults[5] = {0, 0, 6, 0, 2};
    for (int i = 0; i < 5; ++i) {
        seParameters[i] = AddSpinBox(gbParams, fields, QStringLiteral("seParameter%1").arg(i + 1).toLatin1().constData(),
                                     TwoDBarcodeParameterCaptions(0).at(i), 0, 255, defaults[i]);
        seParameters[i]->setToolTip(QStringLiteral("BarcodeParameter%1").arg(i + 1));
        lblParameters[i] = qobject_cast<QLabel *>(fields->labelForField(seParameters[i]));
    }
    cbAlignment = AddComboBox(gbParams, fields, "cbAlignment", tr("Выравнивание:"), {tr("по центру"), tr("влево"), tr("вправо")});
    cbAlignment->setToolTip(QStringLiteral("BarcodeAlignment"));
    auto *paramsLayout = new QVBoxLayout(gbParams);
    paramsLayout->addLayout(fields);
    chbCutPaper = AddCheckBox(gbParams, paramsLayout, "chbCutPaper", tr("Выполнять отрезку"), false);
    chbDelayedPrint = AddCheckBox(gbParams, paramsLayout, "chbDelayedPrint", tr("Отложенная печать"), false);
    chbDelayedPrint->setToolTip(QStringLiteral("DelayedPrint"));

    auto *gbFile = new QGroupBox(tr("Печать штрихкода из файла"), this);
    gbFile->setObjectName(QStringLiteral("gbFile"));
    auto *fileLayout = new QHBoxLayout(gbFile);
    btnOpenFile = AddButton(gbFile, fileLayout, "btnOpenFile", tr("Открыть файл"));
    edtFileStatus = new QLineEdit(tr("Файл не открыт"), gbFile);
    edtFileStatus->setObjectName(QStringLiteral("edtFileStatus"));
    edtFileStatus->setReadOnly(true);
    ControlTag::set(edtFileStatus, ControlTag::NotPersisted);
    fileLayout->addWidget(edtFileStatus, 1);
    btnLoadData = AddButton(gbFile, fileLayout, "btnLoadData", tr("Загрузить данные"), "LoadBlockData");
    btnPrintFromFile = AddButton(gbFile, fileLayout, "btnPrintFromFile", tr("Распечатать ШК"), "Print2DBarcode");

    auto *gbString = new QGroupBox(tr("Печать штрихкода из строки"), this);
    gbString->setObjectName(QStringLiteral("gbString"));
    auto *stringFields = new QFormLayout;
    edtBarcode = new QLineEdit(gbString);
    edtBarcode->setObjectName(QStringLiteral("edtBarcode"));
    edtBarcode->setToolTip(QStringLiteral("BarCode"));
    stringFields->addRow(tr("Штрихкод:"), edtBarcode);
    auto *stringLayout = new QHBoxLayout(gbString);
    stringLayout->addLayout(stringFields, 1);
    btnPrintFromString = AddButton(gbString, stringLayout, "btnPrintFromString", tr("Распечатать ШК"), "LoadAndPrint2DBarcode");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbParams);
    layout->addWidget(gbFile);
    layout->addWidget(gbString);
    layout->addStretch();

    CreateParameters();

    connect(cbBarcodeType, &QComboBox::currentIndexChanged, this, [this](int index) { SetParams(index); });
    connect(btnOpenFile, &QPushButton::clicked, this, [this] {
        runGuarded([this] {
            const QString fileName = QFileDialog::getOpenFileName(this, QString(), ProgramFolder());
            if (!fileName.isEmpty())
                OpenDataFile(fileName);
        }, this);
    });
    connect(btnLoadData, &QPushButton::clicked, this, [this] {
        runHandler([this](TDriver &d) {
            LoadBarcodeBlocks(d, FData);
            seStartBlockNumber->setValue(0);
            seBarcodeDataLength->setValue(static_cast<int>(FData.size()));
        });
    });
    connect(btnPrintFromFile, &QPushButton::clicked, this, [this] {
        const T2DBarcodeParams values = params();
        const int length = seBarcodeDataLength->value();
        const bool cut = chbCutPaper->isChecked();
        runHandler([&](TDriver &d) {
            d.put_BarcodeType(values.barcodeType);
            d.put_BarcodeDataLength(length);
            Set2DBarcodeParams(d, values);
            Check(d.Print2DBarcode());
            if (cut)
                CutPaper(d);
        });
    });
    connect(btnPrintFromString, &QPushButton::clicked, this, [this] {
        const T2DBarcodeParams values = params();
        const QString data = edtBarcode->text();
        const bool cut = chbCutPaper->isChecked();
        runHandler([&](TDriver &d) {
            d.put_BarCode(data);
            Set2DBarcodeParams(d, values);
            d.LoadAndPrint2DBarcode();
            if (cut)
                CutPaper(d);
        });
    });
}

void Tfm2DBarcode::CreateParameters()
{
    FParameters.clear();
    for (int index = 0; index < TwoDBarcodeTypes().size(); ++index) {
        cbBarcodeType->addItem(TwoDBarcodeTypes().at(index).name, TwoDBarcodeTypes().at(index).code);
        FParameters.append(TwoDBarcodeParameterCaptions(index));
    }
    cbBarcodeType->setCurrentIndex(0);
    SetParams(0);
}

void Tfm2DBarcode::UpdatePage()
{
    SetParams(cbBarcodeType->currentIndex());
}

void Tfm2DBarcode::SetParams(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= FParameters.size())
        return;
    for (int i = 0; i < 5; ++i)
        lblParameters[i]->setText(FParameters.at(typeIndex).at(i));
}

void Tfm2DBarcode::OpenDataFile(const QString &fileName)
{
    FData = ReadFileData(fileName);
    edtFileStatus->setText(FileOpenedStatus(FData.size()));
}

T2DBarcodeParams Tfm2DBarcode::params() const
{
    T2DBarcodeParams values;
    values.barcodeType = cbBarcodeType->currentData().toInt();
    values.startBlock = seStartBlockNumber->value();
    for (int i = 0; i < 5; ++i)
        values.parameters[i] = seParameters[i]->value();
    values.alignment = cbAlignment->currentIndex();
    values.delayedPrint = chbDelayedPrint->isChecked();
    return values;
}
