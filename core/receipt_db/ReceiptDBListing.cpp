/*
 * Turns one stored receipt document into its four printed listing lines, using translated texts
 * and the local decimal point.
 */
#include "core/receipt_db/ReceiptDBListing.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

class ListingTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ReceiptDBListing)
};

} // namespace

QString DBDocTypeToStr(int32_t docType)
{
    // Only types 1 to 4 have a name; any other value gives an empty text.
    switch (docType) {
    case 1: return ListingTexts::tr("ПРИХОД");
    case 2: return ListingTexts::tr("РАСХОД");
    case 3: return ListingTexts::tr("ВОЗВРАТ ПРИХОДА");
    case 4: return ListingTexts::tr("ВОЗВРАТ РАСХОДА");
    default: return {};
    }
}

QString DBDateTimeText(const QDateTime &dateTime)
{
    return dateTime.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QStringList DBDocumentListing(const TDBDocument &document)
{
    const QString type = DBDocTypeToStr(document.DocType);
    // A document of unknown type yields no lines at all, not a partial listing.
    if (type.isEmpty())
        return {};
    // %.2f of the amount, from its scaled value with the system's decimal point.
    const QString total = document.Summ.toString(2).replace(QLatin1Char('.'), QLocale().decimalPoint());
    // Gives the shift and document numbers, then the date with the type, then the total, and ends
    // with an empty string.
    return {ListingTexts::tr("СМЕНА %1/ФД %2").arg(document.SessionNumber).arg(document.DocumentNumber),
            DBDateTimeText(document.DateTime) + ListingTexts::tr("  КАССОВЫЙ ЧЕК/") + type,
            ListingTexts::tr("ИТОГ =%1").arg(total),
            QString()};
}
