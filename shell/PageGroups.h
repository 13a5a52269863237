#pragma once

#include "toolkit/untPages.h"

#include <QList>
#include <QString>

// One entry of the group list: its name and the classes of its pages in tab order.
struct TPageGroup
{
    QString Name;
    QList<TPageClass> Pages;
};

using TPageGroups = QList<TPageGroup>;
