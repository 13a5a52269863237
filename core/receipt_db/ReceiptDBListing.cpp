#include "core/receipt_db/ReceiptDBListing.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString listingText(const char *text)
{
    return QCoreApplication::translate("ReceiptDBListing", text);
}

} // namespace

QString DBDocTypeToStr(int32_t docType)
{
    switch (docType) {
    case 1: return listingText("ПРИХОД");
    case 2: return listingText("РАСХОД");
    case 3: return listingText("ВОЗВРАТ ПРИХОДА");
    case 4: return listingText("ВОЗВРАТ РАСХОДА");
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
    if (type.isEmpty())
        return {};
    // %.2f of the amount, from its scaled value with the system's decimal point.
    const QString total = document.Summ.toString(2).replace(QLatin1Char('.'), QLocale().decimalPoint());
    return {listingText("СМЕНА %1/ФД %2").arg(document.SessionNumber).arg(document.DocumentNumber),
            DBDateTimeText(document.DateTime) + listingText("  КАССОВЫЙ ЧЕК/") + type,
            listingText("ИТОГ =%1").arg(total),
            QString()};
}
