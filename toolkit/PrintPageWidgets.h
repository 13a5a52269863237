#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QWidget;

// A page loop on the user-interface thread: clears the stop flag and enables the stop button. Closing the
// window while it runs asks the loop to stop; the window then closes once the loop has ended.
class TPageLoop final : public QObject
{
public:
    TPageLoop(QWidget *page, bool &stopFlag, QPushButton *stopButton);
    ~TPageLoop() override;

    // Lets the window process pending events; false once a stop was asked for.
    bool keepGoing();
    // True once the window was asked to close while the loop ran.
    bool closing() const { return FClosing; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> FWindow;
    bool &FStop;
    bool FClosing = false;
};

// The memo's lines from and to a text file chosen in a file dialog (CR LF, UTF-8, no byte-order mark).
void LoadMemoFromFile(QPlainTextEdit *memo, QWidget *parent);
void SaveMemoToFile(QPlainTextEdit *memo, QWidget *parent);
// The memo's lines as the driver gets them; an empty memo has none.
QStringList MemoLines(const QPlainTextEdit *memo);

