/*
 * Tests the receipt-database pages against an emulated register: the shift page lists and prints
 * the documents of one shift, and the document page finds one document by number and serial.
 * Before each test the fixture registers the fiscal storage, builds two shifts and notes the tape
 * length, so a test sees only what it printed. Tests fill page edits by object name and press
 * buttons. They then check the memo, the driver's result code, the information prompts and the new
 * tape lines.
 */
#include "driver/emulator/ResultCodes.h"
#include "driver/untDriver.h"
#include "pages/receipt_db/fmuDB.h"
#include "pages/receipt_db/fmuDBSession.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A registered register with two shifts: the first holds a sale and a purchase, the second only its
// opening and closing reports.
class ReceiptDatabase : public DriverPageTest
{
protected:
    // Shift 1 holds a sale of 100 and a purchase of 30 and is closed by a report with cleaning;
    // shift 2 is opened and closed at once. Each step must return 0, or the fixture records a
    // failure.
    ReceiptDatabase()
        : DriverPageTest(TestRegister::Emulated)
    {
        // The C locale makes sums print with a dot, as the memo checks expect ('=100.00'); the
        // destructor puts the system locale back.
        QLocale::setDefault(QLocale::c());
        TDriver &d = Driver();
        EXPECT_EQ(registerFiscalStorage(d), 0);
        receipt(100, false);
        receipt(30, true);
        EXPECT_EQ(d.PrintReportWithCleaning(), 0);
        EXPECT_EQ(d.OpenSession(), 0);
        EXPECT_EQ(d.PrintReportWithCleaning(), 0);
        // The tape length is taken only after both shifts, so newTape() starts empty in every
        // test.
        FTapeBefore = tape().size();
    }
    ~ReceiptDatabase() override { QLocale::setDefault(QLocale::system()); }

    // Sells or buys one item at the given price in department 1 and pays it fully with Summ1.
    // lastReceipt ends as this receipt's number, so after the fixture the purchase is lastReceipt
    // and the sale is lastReceipt - 1. An ASSERT failure here leaves only this helper, not the
    // constructor.
    void receipt(int units, bool buy)
    {
        TDriver &d = Driver();
        d.put_Price(Currency::fromUnits(units));
        d.put_Quantity(1.0);
        d.put_Department(1);
        d.put_StringForPrinting(QStringLiteral("Товар"));
        ASSERT_EQ(buy ? d.Buy() : d.Sale(), 0);
        d.put_Summ1(Currency::fromUnits(units));
        ASSERT_EQ(d.CloseCheck(), 0);
        lastReceipt = d.get_DocumentNumber();
    }
    QString memo(const QWidget &page) const { return Named<QPlainTextEdit>(page, "Memo").toPlainText(); }

    // What the register printed since the fixture's shifts.
    QStringList newTape() const { return tape().mid(FTapeBefore); }

    int lastReceipt = 0;

private:
    qsizetype FTapeBefore = 0;
};

TEST_F(ReceiptDatabase, ShiftTotalsListTheReceiptsOfTheShiftOnly)
{
    TfmDBSession page;
    // With the session edit as the page sets it, the list is of shift 1: each receipt gives a
    // header with its document number, a type line and a total, and a blank line separates the two
    // receipts.
    Click(page, "btn1");
    const QStringList lines = memo(page).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8) << memo(page).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("СМЕНА 1/ФД %1").arg(lastReceipt - 1));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("  КАССОВЫЙ ЧЕК/ПРИХОД"))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("ИТОГ =100.00"));
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_EQ(lines[4], QStringLiteral("СМЕНА 1/ФД %1").arg(lastReceipt));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("  КАССОВЫЙ ЧЕК/РАСХОД")));
    EXPECT_EQ(lines[6], QStringLiteral("ИТОГ =30.00"));
    // The end code is cleared, so the status line shows success.
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_TRUE(prompts.informations().isEmpty());
}

TEST_F(ReceiptDatabase, AShiftOfReportsOnlyListsNothingButIsNotEmpty)
{
    TfmDBSession page;
    // Shift 2 has only reports, so the memo stays empty, yet no 'nothing found' information is
    // shown.
    Named<QLineEdit>(page, "edtSessionNumber").setText(QStringLiteral("2"));
    Click(page, "btn1");
    EXPECT_TRUE(memo(page).isEmpty());
    EXPECT_TRUE(prompts.informations().isEmpty());
}

TEST_F(ReceiptDatabase, AnEmptyShiftShowsNoDocumentsAndPrintsNothing)
{
    TfmDBSession page;
    // Shift 3 was never opened, so the page says no documents were found, the result code stays 0,
    // and the tape is untouched.
    Named<QLineEdit>(page, "edtSessionNumber").setText(QStringLiteral("3"));
    Click(page, "btnDBPrintKL");
    EXPECT_EQ(prompts.informations(), QStringList{QStringLiteral("Нет найденных документов")});
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_TRUE(newTape().isEmpty()) << "no FinishDocument without a printed document";
}

TEST_F(ReceiptDatabase, TheControlTapePrintsEveryDocumentOfTheShiftAndFinishesTheDocument)
{
    TfmDBSession page;
    Named<QLineEdit>(page, "edtSessionNumber").setText(QStringLiteral("2"));
    Click(page, "btnDBPrintKL");
    const QStringList printed = newTape();
    // Each printed document of shift 2 gives one two-line feed, and the tape ends with a cut, full
    // or partial.
    EXPECT_EQ(printed.count(QStringLiteral("<подача 2>")), 2) << printed.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("<неполная отрезка>")) || printed.contains(QStringLiteral("<отрезка>")));
    EXPECT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_TRUE(prompts.informations().isEmpty());
}

TEST_F(ReceiptDatabase, ClosingTheWindowEndsTheControlTapeAfterTheDocumentAndThenCloses)
{
    TfmDBSession page;
    // The page is shown so close() really hides it. The zero-delay timer fires from the event
    // processing the print loop allows, after the first document.
    page.show();
    Named<QLineEdit>(page, "edtSessionNumber").setText(QStringLiteral("2"));
    // Runs at the first chance the print loop gives the window, after the first document.
    QTimer::singleShot(0, &page, [&page] { page.close(); });
    Click(page, "btnDBPrintKL");
    EXPECT_EQ(newTape().count(QStringLiteral("<подача 2>")), 1) << "the second document is not printed";
    EXPECT_TRUE(page.isVisible()) << "the print loop holds the close until it has stopped";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !page.isVisible(); }, WaitTimeoutMs));
}

TEST_F(ReceiptDatabase, FindDocumentShowsItsFieldsAndText)
{
    TfmDB page;
    // The last receipt is the purchase of 30 in shift 1, so its fields read sum 30 and session 1.
    Named<QLineEdit>(page, "edtDocumentNumber").setText(QString::number(lastReceipt));
    Click(page, "btnDBFindDocument");
    ASSERT_EQ(Driver().get_ResultCode(), 0);
    EXPECT_EQ(Named<QLineEdit>(page, "edtSumm").text(), QStringLiteral("30"));
    EXPECT_EQ(Named<QLineEdit>(page, "edtSessionNumber").text(), QStringLiteral("1"));
    EXPECT_FALSE(Named<QLineEdit>(page, "edtFiscalSign").text().isEmpty());
    EXPECT_FALSE(memo(page).isEmpty());

    // A number past every document (999) gives NoMoreDocuments and clears the fields and the memo.
    Named<QLineEdit>(page, "edtDocumentNumber").setText(QStringLiteral("999"));
    Click(page, "btnDBFindDocument");
    EXPECT_EQ(Driver().get_ResultCode(), ResultCodes::NoMoreDocuments);
    EXPECT_TRUE(Named<QLineEdit>(page, "edtSumm").text().isEmpty());
    EXPECT_TRUE(memo(page).isEmpty());
}

TEST_F(ReceiptDatabase, ASerialThatIsNotAllDigitsIsRefusedBeforeItNamesAFolder)
{
    TfmDB page;
    Named<QLineEdit>(page, "edtDocumentNumber").setText(QString::number(lastReceipt));
    // A path climb, a trailing '/..' and a space each fail the digits check with InvalidParameters
    // and leave the fields empty; nothing reaches the tape.
    for (const char *serial : {"../../etc", "9999078900000001/..", "12 34"}) {
        Named<QLineEdit>(page, "edtSerialNumber").setText(QString::fromLatin1(serial));
        Click(page, "btnDBFindDocumentDBPrintDocument");
        EXPECT_EQ(Driver().get_ResultCode(), ResultCodes::InvalidParameters) << serial;
        EXPECT_TRUE(Named<QLineEdit>(page, "edtFiscalSign").text().isEmpty()) << serial;
    }
    EXPECT_TRUE(newTape().isEmpty());
    // Another storage's serial has no database here.
    Named<QLineEdit>(page, "edtSerialNumber").setText(QStringLiteral("1234567890123456"));
    // A serial of 16 digits passes the check but has no data here, so the code is FNNoData
    // instead.
    Click(page, "btnDBFindDocument");
    EXPECT_EQ(Driver().get_ResultCode(), ResultCodes::FNNoData);
}

TEST_F(ReceiptDatabase, APathThatNamesNoFolderFindsNoDatabase)
{
    TfmDB page;
    Named<QLineEdit>(page, "edtDocumentNumber").setText(QString::number(lastReceipt));
    // Appending '.missing' to the database path names no folder, so the lookup gives
    // DatabaseNotFound and empty fields.
    Named<QLineEdit>(page, "edtDBFilePath").setText(emulator.databasePath() + QStringLiteral(".missing"));
    Click(page, "btnDBFindDocument");
    EXPECT_EQ(Driver().get_ResultCode(), ResultCodes::DatabaseNotFound);
    EXPECT_TRUE(Named<QLineEdit>(page, "edtSumm").text().isEmpty());
    EXPECT_TRUE(memo(page).isEmpty());
}

} // namespace
