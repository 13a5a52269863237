#include "fmuPrintBarcodePrinter.h"

#include "driver/untDriver.h"
#include "pages/receipts/BarcodePrinting.h"
#include "pages/receipts/GraphicsPageWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int PrinterPauseMs = 100;

} // namespace

TfmPrintBarcodePrinter::TfmPrintBarcodePrinter(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintBarcodePrinter"));
    setWindowTitle(tr("Штрихкод 2"));

    auto *fields = new QFormLayout;
    edtBarcode = new QLineEdit(QStringLiteral("12345678901234567890"), this);
    edtBarcode->setObjectName(QStringLiteral("edtBarcode"));
    edtBarcode->setToolTip(QStringLiteral("BarCode"));
    fields->addRow(tr("Данные штрихкода:"), edtBarcode);
    cbBarcodeType = AddComboBox(this, fields, "cbBarcodeType", tr("Тип штрихкода:"), {});
    for (const TBarcodeType &type : PrinterBarcodeTypes())
        cbBarcodeType->addItem(type.name, type.code);
    cbBarcodeType->setToolTip(QStringLiteral("BarcodeType"));
    seBarWidth = AddSpinBox(this, fields, "seBarWidth", tr("Ширина штриха, точек:"), 0, 255, 2);
    seBarWidth->setToolTip(QStringLiteral("BarWidth"));
    seLineNumber = AddSpinBox(this, fields, "seLineNumber", tr("Высота штрихкода, точек:"), 0, 1199, 100);
    seLineNumber->setToolTip(QStringLiteral("LineNumber"));
    seHRIFont = AddSpinBox(this, fields, "seHRIFont", tr("Шрифт HRI"), 0, 255, 0);
    seHRIFont->setToolTip(QStringLiteral("FontType"));
    seHRIPosition = AddSpinBox(this, fields, "seHRIPosition", tr("Позиция HRI:"), 0, 255, 0);
    seHRIPosition->setToolTip(QStringLiteral("HRIPosition"));
    auto *boxes = new QVBoxLayout;
    chbCutPaper = AddCheckBox(this, boxes, "chbCutPaper", tr("Выполнять отрезку"), true);
    chbPrintMaxWidth = AddCheckBox(this, boxes, "chbPrintMaxWidth", tr("Печатать максимальную ширину"), true);
    auto *buttons = new QVBoxLayout;
    btnPrintBarcode = AddButton(this, buttons, "btnPrintBarcode", tr("Печать штрихкода средствами принтера"), "PrintBarcodeUsingPrinter");
    btnPrintAllBarcodes = AddButton(this, buttons, "btnPrintAllBarcodes", tr("Печатать все штрих-коды"), "PrintBarcodeUsingPrinter");
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(boxes);
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(btnPrintBarcode, &QPushButton::clicked, this, [this] {
        const int type = cbBarcodeType->currentData().toInt();
        const QString data = edtBarcode->text();
        print([&](TDriver &d) {
            d.put_BarcodeType(type);
            d.put_BarCode(data);
            Check(d.PrintBarcodeUsingPrinter());
        });
    });
    connect(btnPrintAllBarcodes, &QPushButton::clicked, this, [this] {
        print([](TDriver &d) {
            for (const TBarcodeParams &sample : SampleBarcodes())
                PrintBarcode(d, sample);
        });
    });
}

void TfmPrintBarcodePrinter::Initialize()
{
    cbBarcodeType->setCurrentIndex(0);
}

void TfmPrintBarcodePrinter::print(const std::function<void(TDriver &)> &printCodes)
{
    const int height = seLineNumber->value();
    const int barWidth = seBarWidth->value();
    const int hriPosition = seHRIPosition->value();
    const int hriFont = seHRIFont->value();
    const bool cut = chbCutPaper->isChecked();
    const bool maxWidth = chbPrintMaxWidth->isChecked();
    runHandler([&](TDriver &d) {
        d.put_LineNumber(height);
        d.put_BarWidth(barWidth);
        d.put_HRIPosition(hriPosition);
        d.put_FontType(hriFont);
        printCodes(d);
        if (cut)
            CutPaper(d, 0, PrinterPauseMs);
        if (maxWidth)
            PrintMaxWidthLine(d);
    });
}
