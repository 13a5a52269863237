/*
 * Makes the plain widgets of the service pages: a named push button whose tooltip shows the driver
 * operation when one is given, and a group box marked as a transparent container.
 */
#include "pages/service/ServicePageControls.h"

#include "shell/ControlParams.h"

#include <QGroupBox>
#include <QPushButton>

QPushButton *NewServiceButton(QWidget *parent, const char *name, const QString &caption, const char *operation)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    if (operation)
        button->setToolTip(QLatin1String(operation));
    return button;
}

QGroupBox *NewFrame(QWidget *parent, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    MarkTransparentContainer(box);
    return box;
}
