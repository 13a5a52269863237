#include "fmuPrintBarcode.h"

#include "driver/untDriver.h"
#include "pages/receipts/BarcodePrinting.h"
#include "pages/receipts/GraphicsPageWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int MaxDataLength = 4096;
constexpr int PrinterPauseMs = 100;

} // namespace

TfmPrintBarcode::TfmPrintBarcode(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintBarcode"));
    setWindowTitle(tr("Штрихкод"));

    auto *fields = new QFormLayout;
    edtBarcode = new QLineEdit(QStringLiteral("12345678901234567890"), this);
    edtBarcode->setObjectName(QStringLiteral("edtBarcode"));
    edtBarcode->setMaxLength(MaxDataLength);
    edtBarcode->setToolTip(QStringLiteral("BarCode"));
    fields->addRow(tr("Данные штрихкода:"), edtBarcode);
    cbBarcodeType = AddComboBox(this, fields, "cbBarcodeType", tr("Тип штрихкода:"),
                                {tr("0. Code128A (только линии)"), tr("1. Code128B (только линии)"), tr("2. Code128C (только линии)"),
                                 tr("3. QR Code (только графика)"), tr("4. Code128 auto"), tr("5. Code39"), tr("6. Code93"),
                                 tr("7. ITF14"), tr("8. UPCA"), tr("9. UPCE"), tr("10. PDF417 (только графика)"),
                                 tr("11. AZTEC (только графика)"), tr("12. ITF 2 of 5 Interleaved")});
    cbBarcodeType->setToolTip(QStringLiteral("BarcodeType"));
    cbBarcodeAlignment = AddComboBox(this, fields, "cbBarcodeAlignment", tr("Выравнивание:"), {});
    cbBarcodeAlignment->setToolTip(QStringLiteral("BarcodeAlignment"));
    cbPrintBarcodeText = AddComboBox(this, fields, "cbPrintBarcodeText", tr("Печать текста:"),
                                     {tr("не печатать"), tr("под штрихкодом"), tr("над штрихкодом"), tr("под и над штрихкодом")});
    cbPrintBarcodeText->setToolTip(QStringLiteral("PrintBarcodeText"));
    seBarWidth = AddSpinBox(this, fields, "seBarWidth", tr("Ширина штриха, точек:"), 0, 255, 2);
    seBarWidth->setToolTip(QStringLiteral("BarWidth"));
    seLineNumber = AddSpinBox(this, fields, "seLineNumber", tr("Высота штрихкода, точек:"), 0, 1199, 100);
    seLineNumber->setToolTip(QStringLiteral("LineNumber"));
    seFirstLineNumber = AddSpinBox(this, fields, "seFirstLineNumber", tr("Номер первой линии:"), 0, 1199, 1);
    seFirstLineNumber->setToolTip(QStringLiteral("FirstLineNumber"));
    auto *boxes = new QVBoxLayout;
    chbCutPaper = AddCheckBox(this, boxes, "chbCutPaper", tr("Выполнять отрезку"), true);
    chbPrintMaxWidth = AddCheckBox(this, boxes, "chbPrintMaxWidth", tr("Печатать максимальную ширину"), false);
    chbLineSwapBytes = AddCheckBox(this, boxes, "chbLineSwapBytes", tr("Переворачивать байты"), false);
    chbLineSwapBytes->setToolTip(QStringLiteral("LineSwapBytes"));
    auto *buttons = new QVBoxLayout;
    btnPrintBarcodeGraph = AddButton(this, buttons, "btnPrintBarcodeGraph", tr("Печать штрихкода графикой"), "PrintBarcodeGraph");
    btnPrintBarcodeLine = AddButton(this, buttons, "btnPrintBarcodeLine", tr("Печать штрихкода линией"), "PrintBarcodeLine");
    btnPrintBarCode = AddButton(this, buttons, "btnPrintBarCode", tr("Печать штрихкода (EAN13)"), "PrintBarCode");
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(boxes);
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(btnPrintBarcodeGraph, &QPushButton::clicked, this, [this] { printBarcode(Method::Graph); });
    connect(btnPrintBarcodeLine, &QPushButton::clicked, this, [this] { printBarcode(Method::Line); });
    connect(btnPrintBarCode, &QPushButton::clicked, this, [this] { printBarcode(Method::EAN13); });
}

void TfmPrintBarcode::Initialize()
{
    cbBarcodeType->setCurrentIndex(0);
    const auto res = [](const char *text) { return QCoreApplication::translate("TavrixRes", text); };
    cbBarcodeAlignment->clear();
    cbBarcodeAlignment->addItems({res(QT_TRANSLATE_NOOP("TavrixRes", "По центру")), res(QT_TRANSLATE_NOOP("TavrixRes", "Влево")),
                                  res(QT_TRANSLATE_NOOP("TavrixRes", "Вправо"))});
    cbBarcodeAlignment->setCurrentIndex(0);
}

void TfmPrintBarcode::printBarcode(Method method)
{
    const QString data = edtBarcode->text();
    const int type = cbBarcodeType->currentIndex();
    const int alignment = cbBarcodeAlignment->currentIndex();
    const int text = cbPrintBarcodeText->currentIndex();
    const int barWidth = seBarWidth->value();
    const int height = seLineNumber->value();
    const int firstLine = seFirstLineNumber->value();
    const bool swap = chbLineSwapBytes->isChecked();
    const bool cut = chbCutPaper->isChecked();
    const bool maxWidth = chbPrintMaxWidth->isChecked();
    runHandler([&](TDriver &d) {
        if (method == Method::EAN13) {
            d.put_BarCode(data);
            Check(d.PrintBarCode());
        } else {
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
        if (maxWidth) {
            if (method == Method::Graph) {
                QThread::msleep(PrinterPauseMs);
                PrintMaxWidthGraph(d);
            } else {
                PrintMaxWidthLine(d);
                QThread::msleep(PrinterPauseMs);
            }
        }
        if (cut)
            CutPaper(d, PrinterPauseMs, PrinterPauseMs);
    });
}
