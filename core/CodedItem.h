#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// One entry of a list of driver codes as a page offers it: the code and its translated text.
struct TCodedItem
{
    int32_t code = 0;
    QString text;
};
using TCodedItems = QList<TCodedItem>;

// The position of the code in the list; the first entry when the list does not hold it.
qsizetype CodedItemIndex(const TCodedItems &items, int32_t code);
