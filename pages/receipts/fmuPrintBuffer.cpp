#include "fmuPrintBuffer.h"

#include "core/LangUtils.h"
#include "core/receipts/PrintTextLogic.h"
#include "driver/untDriver.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfmPrintBuffer::TfmPrintBuffer(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintBuffer"));
    setWindowTitle(tr("Буфер"));

    auto *fields = new QFormLayout;
    seLineNumber = AddSpinBox(this, fields, "seLineNumber", tr("Номер строки:"), 0, 65535, 0);
    seLineNumber->setToolTip(QStringLiteral("LineNumber"));
    cbPrintBufferFormat = new QComboBox(this);
    cbPrintBufferFormat->setObjectName(QStringLiteral("cbPrintBufferFormat"));
    cbPrintBufferFormat->setToolTip(QStringLiteral("PrintBufferFormat"));
    cbPrintBufferFormat->addItems({tr("Без изменений"), tr("Только текст"), tr("Все символы")});
    cbPrintBufferFormat->setCurrentIndex(2);
    fields->addRow(tr("Формат строки:"), cbPrintBufferFormat);
    memOutput = new QPlainTextEdit(this);
    memOutput->setObjectName(QStringLiteral("memOutput"));
    memOutput->setReadOnly(true);
    auto *buttons = new QVBoxLayout;
    btnReadLineCount = AddButton(this, buttons, "btnReadLineCount", tr("Получить количество строк"), "ReadPrintBufferLineNumber");
    btnReadLine = AddButton(this, buttons, "btnReadLine", tr("Получить строку по номеру"), "ReadPrintBufferLine");
    btnReadBuffer = AddButton(this, buttons, "btnReadBuffer", tr("Получить весь буфер"));
    btnClearPrintBuffer = AddButton(this, buttons, "btnClearPrintBuffer", tr("Очистить буфер печати"), "ClearPrintBuffer");
    btnClear = AddButton(this, buttons, "btnClear", tr("Очистить"));
    btnStop = AddButton(this, buttons, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    buttons->addStretch();
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(memOutput, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(btnReadLineCount, &QPushButton::clicked, this, [this] {
        memOutput->clear();
        runHandler([this](TDriver &d) {
            Check(d.ReadPrintBufferLineNumber());
            memOutput->appendPlainText(QStringLiteral("%1 : %2").arg(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Количество строк в буфере печати"))).arg(d.get_PrintBufferLineNumber()));
            memOutput->appendPlainText(QStringLiteral("%1 : %2").arg(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Количество напечатаных строк"))).arg(d.get_LineNumber()));
        });
    });
    connect(btnReadLine, &QPushButton::clicked, this, [this] {
        memOutput->clear();
        const int line = seLineNumber->value();
        const int format = cbPrintBufferFormat->currentIndex();
        runHandler([&](TDriver &d) {
            d.put_LineNumber(line);
            d.put_PrintBufferFormat(format);
            Check(d.ReadPrintBufferLine());
            memOutput->appendPlainText(d.get_StringForPrinting());
        });
    });
    connect(btnReadBuffer, &QPushButton::clicked, this, &TfmPrintBuffer::btnReadBufferClick);
    connect(btnClearPrintBuffer, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { Check(d.ClearPrintBuffer()); }); });
    connect(btnClear, &QPushButton::clicked, memOutput, &QPlainTextEdit::clear);
    connect(btnStop, &QPushButton::clicked, this, [this] { FStopFlag = true; });
}

void TfmPrintBuffer::btnReadBufferClick()
{
    const int format = cbPrintBufferFormat->currentIndex();
    runHandler([&](TDriver &d) {
        TPageLoop loop(this, FStopFlag, btnStop);
        memOutput->clear();
        d.put_PrintBufferFormat(format);
        Check(d.ReadPrintBufferLineNumber());
        const int32_t count = d.get_PrintBufferLineNumber();
        for (int32_t i = 0; i < count && !FStopFlag; ++i) {
            d.put_LineNumber(i);
            Check(d.ReadPrintBufferLine());
            memOutput->appendPlainText(PrintBufferReportLine(i, d.get_StringForPrinting()));
            loop.keepGoing();
        }
    });
}

void TfmPrintBuffer::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    if (value)
        btnStop->setEnabled(false);
}
