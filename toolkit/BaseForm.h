#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;

// Tags that the frame reads from controls (a dynamic property, as the form designer's Tag).
namespace ControlTag {
inline constexpr int DisabledByForm = 1;   // put on a button that TBaseForm::EnableButtons(false) disabled
inline constexpr int NotPersisted = 1000;  // the control and everything inside it is not stored in the settings
int get(const QObject *control);
void set(QObject *control, int tag);
}

// Visits every widget inside root, children before their parent, in their order inside it.
void WalkControls(QWidget *root, const std::function<void(QWidget *)> &visit);
// Every push button inside root in walk order.
QList<QPushButton *> FormButtons(QWidget *root);

// Base of the main window, the pages and the dialogs of the test program.
class TBaseForm : public QWidget
{
    Q_OBJECT
public:
    explicit TBaseForm(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // False disables the enabled buttons (tag 1), True enables the buttons it disabled and gives the focus back.
    virtual void EnableButtons(bool value);

private:
    QPointer<QWidget> FActiveControl;
};
