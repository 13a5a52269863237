#pragma once

#include "toolkit/PageBuilder.h"

#include <QPushButton>
#include <QWidget>

// A page's control reached by its object name, as the settings and the user see it; a missing name or a
// control of another kind throws, which fails the test with the name.
template <class TWidget = QWidget>
TWidget &Named(const QWidget &page, const char *name)
{
    return *TPageControls(&page).get<TWidget>(name);
}

inline void Click(const QWidget &page, const char *buttonName)
{
    Named<QPushButton>(page, buttonName).click();
}
