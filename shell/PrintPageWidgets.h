#pragma once

#include "core/receipts/PrintModes.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QBoxLayout;
class QCheckBox;
class QFormLayout;
class QLayout;
class QSpinBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The print-mode check boxes of a page: created once from the modes the page offers, read in any order.
class TPrintModeBoxes final
{
public:
    struct Box
    {
        PrintMode mode;
        QString text;
        bool checked;
    };
    TPrintModeBoxes(QWidget *parent, QBoxLayout *layout, const QList<Box> &boxes);

    QCheckBox *box(PrintMode mode) const { return FBoxes.value(static_cast<int>(mode)); }
    // The current state of the given modes, in the given order.
    QList<PrintModeValue> values(const QList<PrintMode> &modes) const;

private:
    QHash<int, QCheckBox *> FBoxes;
};

// A page loop on the user-interface thread: clears the stop flag, enables the stop button, and keeps the
// window from closing while it runs (a close request asks the loop to stop instead).
class TPageLoop final : public QObject
{
public:
    TPageLoop(QWidget *page, bool &stopFlag, QPushButton *stopButton);
    ~TPageLoop() override;

    // Lets the window process pending events; false once a stop was asked for.
    bool keepGoing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> FWindow;
    bool &FStop;
};

// The memo's lines from and to a text file chosen in a file dialog (CR LF, UTF-8, no byte-order mark).
void LoadMemoFromFile(QPlainTextEdit *memo, QWidget *parent);
void SaveMemoToFile(QPlainTextEdit *memo, QWidget *parent);
// The memo's lines as the driver gets them; an empty memo has none.
QStringList MemoLines(const QPlainTextEdit *memo);

// A named button (hint: the driver operation it calls) added to the layout.
QPushButton *AddButton(QWidget *page, QLayout *layout, const char *name, const QString &text, const char *hint = nullptr);
QSpinBox *AddSpinBox(QWidget *page, QFormLayout *layout, const char *name, const QString &caption, int minimum, int maximum, int value);
