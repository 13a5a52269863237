#pragma once

#include "driver/Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

// One document of the receipt database as DBGetNextDocument answers it.
struct TDBDocument
{
    int32_t SessionNumber = 0;
    int32_t DocumentNumber = 0;
    QDateTime DateTime;
    int32_t DocType = 0;
    Currency Summ;
};

// "ПРИХОД", "РАСХОД", "ВОЗВРАТ ПРИХОДА", "ВОЗВРАТ РАСХОДА" for types 1-4; empty for any other type.
QString DBDocTypeToStr(int32_t docType);
// The date-and-time text the pages show for a document's Date and Time.
QString DBDateTimeText(const QDateTime &dateTime);
// The shift listing's four lines of a receipt (the last one empty); none for a document of another type.
QStringList DBDocumentListing(const TDBDocument &document);
