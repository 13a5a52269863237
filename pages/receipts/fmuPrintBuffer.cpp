/*
 * Reads the register's print buffer into a read-only text area. It can show the count of buffered
 * lines and the count of printed lines, one line by number in the chosen format, or every line in
 * a loop. The button "Прервать" sets FStopFlag, which that loop tests before each line.
 * EnableButtons switches the stop button back off whenever the base class enables the page's
 * buttons, so it is usable only while the full read runs.
 */
#include "fmuPrintBuffer.h"

#include "core/LangUtils.h"
#include "core/receipts/PrintTextLogic.h"
#include "driver/untDriver.h"
#include "toolkit/PrintPageWidgets.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

TfmPrintBuffer::TfmPrintBuffer(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintBuffer"));
    setWindowTitle(tr("Буфер"));
    BuildControlsOrDefer();
}

void TfmPrintBuffer::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    TPageBuilder left = page.addLayout(TLayoutKind::Vertical);
    left.addLayout(TLayoutKind::Form).addRows({
        {.name = "seLineNumber", .kind = TFieldKind::Spin, .caption = tr("Номер строки:"), .hint = "LineNumber", .value = 0,
         .maximum = 65535},
        {.name = "cbPrintBufferFormat", .kind = TFieldKind::Combo, .caption = tr("Формат строки:"), .hint = "PrintBufferFormat",
         .value = 2, .items = {tr("Без изменений"), tr("Только текст"), tr("Все символы")}},
    });
    left.addRow({.name = "memOutput", .kind = TFieldKind::Memo, .options = FieldOption::ReadOnly});
    // Stretch index 1 is the memo, the item added after the form, so it takes all spare height in
    // the left column.
    static_cast<QBoxLayout *>(left.layout())->setStretch(1, 1);
    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnReadLineCount", tr("Получить количество строк"), "ReadPrintBufferLineNumber", [this] { btnReadLineCountClick(); }},
        {"btnReadLine", tr("Получить строку по номеру"), "ReadPrintBufferLine", [this] { btnReadLineClick(); }},
        {"btnReadBuffer", tr("Получить весь буфер"), nullptr, [this] { btnReadBufferClick(); }},
        {"btnClearPrintBuffer", tr("Очистить буфер печати"), "ClearPrintBuffer",
         [this] { runHandler([](TDriver &d) { Check(d.ClearPrintBuffer()); }); }},
        {"btnClear", tr("Очистить"), nullptr, [this] { FControls.get<QPlainTextEdit>("memOutput")->clear(); }},
        {"btnStop", tr("Прервать"), nullptr, [this] { FStopFlag = true; }},
    });
    buttons.addStretch();
    // The left column takes the spare width, and the button column keeps its natural width.
    static_cast<QBoxLayout *>(page.layout())->setStretch(0, 1);
    // Starts disabled; the full read passes this button to TPageLoop together with FStopFlag.
    FControls.setEnabled("btnStop", false);
}

void TfmPrintBuffer::addOutputLine(const QString &line)
{
    FControls.get<QPlainTextEdit>("memOutput")->appendPlainText(line);
}

void TfmPrintBuffer::btnReadLineCountClick()
{
    FControls.get<QPlainTextEdit>("memOutput")->clear();
    runHandler([this](TDriver &d) {
        Check(d.ReadPrintBufferLineNumber());
        addOutputLine(QStringLiteral("%1 : %2").arg(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Количество строк в буфере печати"))).arg(d.get_PrintBufferLineNumber()));
        // The count of printed lines comes back in LineNumber, the same property that
        // btnReadLineClick uses as its input.
        addOutputLine(QStringLiteral("%1 : %2").arg(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Количество напечатаных строк"))).arg(d.get_LineNumber()));
    });
}

void TfmPrintBuffer::btnReadLineClick()
{
    FControls.get<QPlainTextEdit>("memOutput")->clear();
    const int line = FControls.number("seLineNumber");
    // The format is the combo's position: 0 leaves the line unchanged, 1 gives text only, 2 gives
    // all characters; the default is 2.
    const int format = FControls.index("cbPrintBufferFormat");
    runHandler([&](TDriver &d) {
        d.put_LineNumber(line);
        d.put_PrintBufferFormat(format);
        Check(d.ReadPrintBufferLine());
        addOutputLine(d.get_StringForPrinting());
    });
}

void TfmPrintBuffer::btnReadBufferClick()
{
    const int format = FControls.index("cbPrintBufferFormat");
    runHandler([&](TDriver &d) {
        TPageLoop loop(this, FStopFlag, FControls.get<QPushButton>("btnStop"));
        FControls.get<QPlainTextEdit>("memOutput")->clear();
        d.put_PrintBufferFormat(format);
        Check(d.ReadPrintBufferLineNumber());
        const int32_t count = d.get_PrintBufferLineNumber();
        for (int32_t i = 0; i < count && !FStopFlag; ++i) {
            d.put_LineNumber(i);
            Check(d.ReadPrintBufferLine());
            // Unlike the single-line read, each line goes through PrintBufferReportLine together
            // with its index.
            addOutputLine(PrintBufferReportLine(i, d.get_StringForPrinting()));
            loop.keepGoing();
        }
    });
}

void TfmPrintBuffer::EnableButtons(bool value)
{
    // When value is false the base call leaves the stop button disabled with the rest. When it is
    // true, the next line turns the stop button off again.
    TPage::EnableButtons(value);
    if (value)
        FControls.setEnabled("btnStop", false);
}
