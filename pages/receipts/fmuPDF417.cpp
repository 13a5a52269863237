#include "fmuPDF417.h"

#include "core/FileUtils.h"
#include "driver/untDriver.h"
#include "pages/receipts/BarcodePrinting.h"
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

namespace {

constexpr int MaxColumns = 30;
constexpr int SmallestModule = 2;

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

    auto *gbPDF417 = new QGroupBox(tr("PDF417"), this);
    gbPDF417->setObjectName(QStringLiteral("gbPDF417"));
    auto *fields = new QFormLayout;
    QStringList columns{tr("0, autoselect")};
    for (int count = 1; count <= MaxColumns; ++count)
        columns.append(QString::number(count));
    cbColumns = AddComboBox(gbPDF417, fields, "cbColumns", tr("Количество колонок, 0..30:"), columns);
    cbColumns->setToolTip(QStringLiteral("BarcodeParameter1"));
    seRows = AddSpinBox(gbPDF417, fields, "seRows", tr("Количество рядов, 0, 3..90:"), 0, 255, 0);
    seRows->setToolTip(QStringLiteral("BarcodeParameter2"));
    cbModuleWidth = AddComboBox(gbPDF417, fields, "cbModuleWidth", tr("Ширина модуля, 2..8:"), moduleSizes());
    cbModuleWidth->setCurrentIndex(1);
    cbModuleWidth->setToolTip(QStringLiteral("BarcodeParameter3"));
    cbSymbolHeight = AddComboBox(gbPDF417, fields, "cbSymbolHeight", tr("Высота символа, 2..8:"), moduleSizes());
    cbSymbolHeight->setCurrentIndex(1);
    cbSymbolHeight->setToolTip(QStringLiteral("BarcodeParameter4"));
    seErrorCorrectionLevel = AddSpinBox(gbPDF417, fields, "seErrorCorrectionLevel", tr("Уровень коррекции ошибок:"), 0, 255, 0);
    seErrorCorrectionLevel->setToolTip(QStringLiteral("BarcodeParameter5"));
    cbAlignment = AddComboBox(gbPDF417, fields, "cbAlignment", tr("Выравнивание:"), {tr("по центру"), tr("влево"), tr("вправо")});
    cbAlignment->setToolTip(QStringLiteral("BarcodeAlignment"));
    auto *pdfLayout = new QVBoxLayout(gbPDF417);
    pdfLayout->addLayout(fields);
    chbCutPaper = AddCheckBox(gbPDF417, pdfLayout, "chbCutPaper", tr("Выполнять отрезку"), true);
    btnPrint = AddButton(gbPDF417, pdfLayout, "btnPrint", tr("Напечатать"), "LoadAndPrint2DBarcode");

    btnCutPaper = new QPushButton(tr("Выполнить отрезку"), this);
    btnCutPaper->setObjectName(QStringLiteral("btnCutPaper"));
    btnCutPaper->setToolTip(QStringLiteral("CutCheck"));

    auto *gbData = new QGroupBox(tr("Данные"), this);
    gbData->setObjectName(QStringLiteral("gbData"));
    auto *dataLayout = new QHBoxLayout(gbData);
    btnOpenFile = AddButton(gbData, dataLayout, "btnOpenFile", tr("Открыть файл"));
    edtFileStatus = new QLineEdit(tr("Файл не открыт"), gbData);
    edtFileStatus->setObjectName(QStringLiteral("edtFileStatus"));
    edtFileStatus->setReadOnly(true);
    ControlTag::set(edtFileStatus, ControlTag::NotPersisted);
    dataLayout->addWidget(edtFileStatus, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Печать штрих-кода PDF417 на принтере VKP80"), this));
    layout->addWidget(gbPDF417);
    layout->addWidget(btnCutPaper);
    layout->addWidget(gbData);
    layout->addStretch();

    connect(btnOpenFile, &QPushButton::clicked, this, [this] {
        runGuarded([this] {
            const QString fileName = QFileDialog::getOpenFileName(this, QString(), ProgramFolder());
            if (!fileName.isEmpty())
                OpenDataFile(fileName);
        }, this);
    });
    connect(btnPrint, &QPushButton::clicked, this, [this] {
        TPDF417Params params;
        params.columns = cbColumns->currentIndex();
        params.rows = seRows->value();
        params.moduleWidth = cbModuleWidth->currentIndex() + SmallestModule;
        params.symbolHeight = cbSymbolHeight->currentIndex() + SmallestModule;
        params.errorCorrection = seErrorCorrectionLevel->value();
        params.alignment = cbAlignment->currentIndex();
        const bool cut = chbCutPaper->isChecked();
        runHandler([&](TDriver &d) {
            PrintPDF417(d, FData, params);
            if (cut)
                CutPaper(d);
        });
    });
    connect(btnCutPaper, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { CutPaper(d); }); });
}

void TfmPDF417::OpenDataFile(const QString &fileName)
{
    FData = ReadFileData(fileName);
    edtFileStatus->setText(FileOpenedStatus(FData.size()));
}
