#pragma once

#include <QPushButton>
#include <QWidget>

#include <stdexcept>
#include <string>

// A page's control reached by its object name, as the settings and the user see it; a missing name or a
// control of another kind throws, which fails the test with the name.
template <class TWidget = QWidget>
TWidget &Named(const QWidget &page, const char *name)
{
    auto *widget = page.findChild<QWidget *>(QLatin1String(name));
    if (!widget)
        throw std::logic_error(std::string("the page has no control named ") + name);
    auto *typed = qobject_cast<TWidget *>(widget);
    if (!typed)
        throw std::logic_error(std::string("the control is of another kind: ") + name);
    return *typed;
}

inline void Click(const QWidget &page, const char *buttonName)
{
    Named<QPushButton>(page, buttonName).click();
}
