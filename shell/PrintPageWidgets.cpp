/*
 * Widgets and helpers shared by the print pages: print-mode check boxes, a guard that keeps the
 * window open while a page loop runs, memo text exchanged with UTF-8 files with CR LF line ends,
 * and builders for named buttons and spin boxes. File failures throw Exception with the file name
 * and the system's reason.
 */
#include "PrintPageWidgets.h"

#include "driver/Exceptions.h"
#include "shell/Prompts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QSaveFile>

namespace {

QString fileFilter()
{
    return QCoreApplication::translate("PrintPages", "Текстовые файлы (*.txt);;Все файлы (*.*)");
}

} // namespace

TPrintModeBoxes::TPrintModeBoxes(QWidget *parent, QBoxLayout *layout, const QList<Box> &boxes)
{
    // Indexed by the mode's enumerator value; these are the same object names the print-mode field
    // rows use.
    static const char *const Names[] = {"chbReceiptRibbon", "chbJournalRibbon", "chbSlipDocument",
                                        "chbCarryStrings", "chbDelayedPrint", "chbSlipCheck"};
    for (const Box &b : boxes) {
        auto *box = new QCheckBox(b.text, parent);
        box->setObjectName(QString::fromLatin1(Names[static_cast<int>(b.mode)]));
        box->setToolTip(QString::fromLatin1(ZelfaCatalogue::info(printModeProperty(b.mode)).name));
        box->setChecked(b.checked);
        layout->addWidget(box);
        // Keyed by the mode's integer value; a mode listed twice keeps its last box.
        FBoxes.insert(static_cast<int>(b.mode), box);
    }
}

QList<PrintModeValue> TPrintModeBoxes::values(const QList<PrintMode> &modes) const
{
    QList<PrintModeValue> result;
    for (PrintMode mode : modes)
        result.append({mode, box(mode)->isChecked()});
    return result;
}

TPageLoop::TPageLoop(QWidget *page, bool &stopFlag, QPushButton *stopButton)
    : FWindow(page->window()), FStop(stopFlag)
{
    // Cleared here, so a stop left from an earlier run does not end this one at once.
    FStop = false;
    if (stopButton)
        stopButton->setEnabled(true);
    // The top-level window is filtered, not the page, because the window is what gets the close
    // request.
    FWindow->installEventFilter(this);
}

TPageLoop::~TPageLoop()
{
    if (FWindow)
        FWindow->removeEventFilter(this);
}

bool TPageLoop::keepGoing()
{
    // Runs pending events, such as a Stop click or a close request that sets the flag, before the
    // flag is read.
    QCoreApplication::processEvents();
    return !FStop;
}

bool TPageLoop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWindow && event->type() == QEvent::Close) {
        FStop = true;
        // The close is refused; the user can close again once the loop has ended and the filter is
        // gone.
        event->ignore();
        return true;
    }
    return false;
}

QStringList MemoLines(const QPlainTextEdit *memo)
{
    const QString text = memo->toPlainText();
    // Splitting an empty text would give one empty line, so an empty memo gives none instead.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QStringList LoadMemoLines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("PrintPages", "Не удается открыть файл \"%1\": %2").arg(fileName, file.errorString()));
    QString text = QString::fromUtf8(file.readAll());
    // Windows line ends become LF, and one trailing line end is dropped: "a\r\nb\r\n" gives two
    // lines, not three.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void SaveMemoLines(const QStringList &lines, const QString &fileName)
{
    QSaveFile file(fileName);
    QByteArray data;
    for (const QString &line : lines)
        data.append(line.toUtf8()).append("\r\n");
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size() || !file.commit())
        throw Exception(QCoreApplication::translate("PrintPages", "Не удается записать файл \"%1\": %2").arg(fileName, file.errorString()));
}

void LoadMemoFromFile(QPlainTextEdit *memo, QWidget *parent)
{
    const QString fileName = QFileDialog::getOpenFileName(parent, {}, {}, fileFilter());
    if (!fileName.isEmpty())
        memo->setPlainText(LoadMemoLines(fileName).join(QLatin1Char('\n')));
}

void SaveMemoToFile(QPlainTextEdit *memo, QWidget *parent)
{
    // The dialog asks before it overwrites a file.
    const QString fileName = PromptSaveFile(parent, {}, fileFilter());
    if (!fileName.isEmpty())
        SaveMemoLines(MemoLines(memo), fileName);
}

QPushButton *AddButton(QWidget *page, QLayout *layout, const char *name, const QString &text, const char *hint)
{
    auto *button = new QPushButton(text, page);
    button->setObjectName(QString::fromLatin1(name));
    if (hint)
        button->setToolTip(QString::fromLatin1(hint));
    layout->addWidget(button);
    return button;
}

QSpinBox *AddSpinBox(QWidget *page, QFormLayout *layout, const char *name, const QString &caption, int minimum, int maximum, int value)
{
    auto *spin = new QSpinBox(page);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    layout->addRow(caption, spin);
    return spin;
}
