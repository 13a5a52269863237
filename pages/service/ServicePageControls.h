#pragma once

#include <QString>

class QGroupBox;
class QPushButton;
class QWidget;

// A button named after the design and hinted with the driver operation it calls.
QPushButton *NewServiceButton(QWidget *parent, const char *name, const QString &caption, const char *operation = nullptr);
// A group box that only frames named controls: it adds no segment to their settings path.
QGroupBox *NewFrame(QWidget *parent, const QString &title);
