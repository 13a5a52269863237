#include "fmuPrintLine.h"

#include "driver/untDriver.h"
#include "pages/receipts/RasterLoaders.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int MaxHexLength = 4096;

} // namespace

TfmPrintLine::TfmPrintLine(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintLine"));
    setWindowTitle(tr("Линия"));

    auto *gbLine = new QGroupBox(tr("Печать произвольной линии"), this);
    gbLine->setObjectName(QStringLiteral("gbLine"));
    auto *fields = new QFormLayout;
    edtLineDataHex = new QLineEdit(QStringLiteral("FF FF FF FF FF FF FF FF FF FF FF FF "), gbLine);
    edtLineDataHex->setObjectName(QStringLiteral("edtLineDataHex"));
    edtLineDataHex->setMaxLength(MaxHexLength);
    edtLineDataHex->setToolTip(QStringLiteral("LineDataHex"));
    fields->addRow(tr("Данные, Hex:"), edtLineDataHex);
    seLineNumber = AddSpinBox(gbLine, fields, "seLineNumber", tr("Количество, 0..65535:"), 1, 65535, 10);
    seLineNumber->setToolTip(QStringLiteral("LineNumber"));
    chbLineSwapBytes = new QCheckBox(tr("Переворачивать байты"), gbLine);
    chbLineSwapBytes->setObjectName(QStringLiteral("chbLineSwapBytes"));
    chbLineSwapBytes->setToolTip(QStringLiteral("LineSwapBytes"));
    fields->addRow(chbLineSwapBytes);
    auto *boxes = new QVBoxLayout;
    FModes = AddGraphicsModeBoxes(gbLine, boxes);
    auto *lineLayout = new QHBoxLayout(gbLine);
    lineLayout->addLayout(fields, 1);
    lineLayout->addLayout(boxes);
    btnPrintLine = AddButton(gbLine, lineLayout, "btnPrintLine", tr("Печать линии"), "PrintLine");

    auto *gbBlackLine = new QGroupBox(tr("Печать черной линии"), this);
    gbBlackLine->setObjectName(QStringLiteral("gbBlackLine"));
    auto *blackFields = new QFormLayout;
    seBlackLineNumber = AddSpinBox(gbBlackLine, blackFields, "seBlackLineNumber", tr("Количество линий:"), 0, 65535, 20);
    seBlackLineLength = AddSpinBox(gbBlackLine, blackFields, "seBlackLineLength", tr("Длина линии, байт:"), 0, 65535, 0);
    auto *blackLayout = new QHBoxLayout(gbBlackLine);
    blackLayout->addLayout(blackFields, 1);
    btnPrintBlackLine = AddButton(gbBlackLine, blackLayout, "btnPrintBlackLine", tr("Печать линии"), "PrintLine");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbLine);
    layout->addWidget(gbBlackLine);
    layout->addStretch();

    connect(btnPrintLine, &QPushButton::clicked, this, [this] {
        const QList<PrintModeValue> modes = FModes->values(GraphicsPrintModes());
        const QString hex = edtLineDataHex->text();
        const int count = seLineNumber->value();
        const bool swap = chbLineSwapBytes->isChecked();
        runHandler([&](TDriver &d) {
            applyPrintModes(d, modes);
            d.put_LineDataHex(hex);
            d.put_LineNumber(count);
            d.put_LineSwapBytes(swap);
            d.PrintLine();
        });
    });
    connect(btnPrintBlackLine, &QPushButton::clicked, this, [this] {
        const int count = seBlackLineNumber->value();
        const int length = seBlackLineLength->value();
        runHandler([&](TDriver &d) { PrintBlackLine(d, count, length); });
    });
}
