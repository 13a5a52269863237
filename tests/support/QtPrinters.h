/*
 * Gives Google Test readable failure printouts: amounts with four decimals, quoted Qt strings, and
 * string lists with one quoted item per line.
 */
#pragma once

#include "driver/Currency.h"

#include <QString>
#include <QStringList>

#include <ostream>

// Readable failure output for amounts and Qt texts.
inline void PrintTo(const Currency &amount, std::ostream *out)
{
    *out << amount.toString(4).toStdString();
}

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << "{\n";
    for (const QString &item : list)
        *out << "  \"" << item.toStdString() << "\"\n";
    *out << '}';
}
