/*
 * Checks the receipt-archive listing helpers: the text for each document type and the lines
 * printed for one stored document.
 */
#include "core/receipt_db/ReceiptDBListing.h"

#include <QLocale>

#include <gtest/gtest.h>

TEST(ReceiptDBListing, DocumentTypesOneToFourHaveTextsOthersNone)
{
    const std::pair<int, const char *> cases[] = {
        {1, "ПРИХОД"}, {2, "РАСХОД"}, {3, "ВОЗВРАТ ПРИХОДА"}, {4, "ВОЗВРАТ РАСХОДА"}, {0, ""}, {5, ""}, {-1, ""},
    };
    for (const auto &[type, text] : cases)
        EXPECT_EQ(DBDocTypeToStr(type), QString::fromUtf8(text)) << type;
}

TEST(ReceiptDBListing, AReceiptGivesItsFourLines)
{
    QLocale::setDefault(QLocale::c());
    // fromScaled(1234500) prints as 123.45, four decimal places in scaled units. The C locale
    // fixes that number format, and the system locale is restored at the end. The listing ends
    // with an empty line.
    const TDBDocument document{3, 17, QDateTime(QDate(2026, 12, 1), QTime(9, 5, 7)), 2, Currency::fromScaled(1234500)};
    EXPECT_EQ(DBDocumentListing(document), (QStringList{QStringLiteral("СМЕНА 3/ФД 17"),
                                                        QStringLiteral("01.12.2026 09:05:07  КАССОВЫЙ ЧЕК/РАСХОД"),
                                                        QStringLiteral("ИТОГ =123.45"), QString()}));
    QLocale::setDefault(QLocale::system());
}

TEST(ReceiptDBListing, DocumentsOfOtherTypesAreNotListed)
{
    // A document of type 5 gives no lines at all, not a header without a type text.
    EXPECT_TRUE(DBDocumentListing({1, 1, QDateTime(QDate(2026, 1, 1), QTime(0, 0)), 5, Currency::fromUnits(10)}).isEmpty());
}
