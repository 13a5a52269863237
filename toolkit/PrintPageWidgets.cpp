/*
 * Keeps a page's work loop and the user's window close in step, and moves memo text to and from
 * files. TPageLoop filters the window's close event: it sets the shared stop flag that keepGoing
 * reports, and replays the close after the loop ends. The memo helpers pass through open or save
 * dialogs and go no further when the user cancels.
 */
#include "PrintPageWidgets.h"

#include "core/FileUtils.h"
#include "driver/Exceptions.h"
#include "toolkit/Guarded.h"
#include "toolkit/Prompts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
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

TPageLoop::TPageLoop(QWidget *page, bool &stopFlag, QPushButton *stopButton)
    : FWindow(page->window()), FStop(stopFlag)
{
    // Cleared first, so a stop asked for in an earlier run does not end this one at once.
    FStop = false;
    if (stopButton)
        stopButton->setEnabled(true);
    FWindow->installEventFilter(this);
}

TPageLoop::~TPageLoop()
{
    // The QPointer is null if the window was destroyed during the loop; then there is no filter to
    // remove.
    if (!FWindow)
        return;
    FWindow->removeEventFilter(this);
    // The handler that ran the loop finishes first; then the close the user asked for goes ahead.
    if (FClosing)
        QMetaObject::invokeMethod(FWindow, &QWidget::close, Qt::QueuedConnection);
}

bool TPageLoop::keepGoing()
{
    // Lets the stop button's click and the window's close event run, so FStop can change between
    // steps.
    QCoreApplication::processEvents();
    return !FStop;
}

bool TPageLoop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWindow && event->type() == QEvent::Close) {
        FStop = true;
        FClosing = true;
        // The window stays open while the handler still runs; returning true consumes the event.
        event->ignore();
        return true;
    }
    return false;
}

QStringList MemoLines(const QPlainTextEdit *memo)
{
    const QString text = memo->toPlainText();
    // Splitting an empty string would give one empty line; the driver gets none instead.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void LoadMemoFromFile(QPlainTextEdit *memo, QWidget *parent)
{
    const QString fileName = PromptOpenFile(parent, {}, fileFilter());
    if (fileName.isEmpty())
        return;
    QString text = LoadMemoLines(fileName).join(QLatin1Char('\n'));
    // The text may be shortened in place; the returned flag decides the notice below.
    const bool cut = CutMemoText(text);
    memo->setPlainText(text);
    if (cut)
        PromptInformation(parent, ApplicationTitle(),
                          QCoreApplication::translate("PrintPageWidgets", "Текст файла \"%1\" длиннее %2 символов: загружены первые %2.")
                              .arg(fileName)
                              .arg(MemoMaxCharacters));
}

void SaveMemoToFile(QPlainTextEdit *memo, QWidget *parent)
{
    // The dialog asks before it overwrites a file.
    const QString fileName = PromptSaveFile(parent, {}, fileFilter());
    if (!fileName.isEmpty())
        SaveMemoLines(fileName, MemoLines(memo));
}

