#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>

class TZelfa;

// The value fields of the single-tag page, or-ed together.
namespace TagValueField {
enum : unsigned { Int = 1, Str = 2, FVLN = 4, Bin = 8, Length = 16, DateTime = 32 };
}

// The value fields a tag type code enables (all others disabled); nullopt for a code whose fields stay as
// they are.
std::optional<unsigned> TagValueFieldsOfType(int type);

// The single-tag page's fields as typed, and which value fields are enabled.
struct TTagFields
{
    QString Number;
    int Type = 0;
    unsigned Enabled = 0;
    QString Int;
    QString Str;
    QString FVLN;
    QString Bin;
    QString Length;
    QDate Date;
    QTime Time;
};

// Writes TagNumber and TagType, then the enabled values in the order Int, Str, FVLND, Bin, DateTime,
// Length. Every text is converted first: one that is no number raises EConvertError and nothing is written.
void PutTagFields(TZelfa &driver, const TTagFields &fields);

// The cashless amount in kopecks: "," read as ".", the number times 100 rounded to the nearest kopeck, an
// exact half to the even one. A text that is no finite number raises EConvertError.
int64_t CashlessAmountKopecks(const QString &text);
