// Preloaded into a whole program (LD_PRELOAD), it ends the program once its first window has been shown
// and painted, so that start-up can be timed without changing the program.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace {

class QuitWhenShown final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The quit is queued behind the paint that the first exposure asks for.
        const auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !FQuitting) {
            FQuitting = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
        }
        return false;
    }

private:
    bool FQuitting = false;
};

void quitWhenShown()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new QuitWhenShown);
    // A program that never shows a window is not timed for ever.
    QTimer::singleShot(30000, app, [] { QCoreApplication::exit(3); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitWhenShown)
