/*
 * Tests the fiscal storage document reader, its text helpers, the range dialog and the document
 * page. The reader reads documents on a worker thread, reports each one through `ReadEvent` and
 * ends with `Finished`. `FinishedWaiter` has to be connected before `Start` so that the end is
 * never missed. The emulated fixture writes a small journal first: a registration, then a shift
 * opened, closed and opened again. The page tests drive `TfmFNData` with its range question
 * replaced and wait until it leaves its reading state.
 */
#include "core/fiscal_storage/FNDocumentList.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuFNData.h"
#include "pages/fiscal_storage/fmuSelectFNDocumentRange.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnvironment.h"
#include "toolkit/Guarded.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSpinBox>
#include <QThread>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Processes events until the reader has announced its end (or ten seconds have passed).
class FinishedWaiter final
{
public:
    explicit FinishedWaiter(TFNDocumentReader &reader)
    {
        // The receiver is the connection's context, so the slot is dropped with the waiter and
        // never writes through a stale `this`.
        QObject::connect(&reader, &TFNDocumentReader::Finished, &FReceiver, [this] { FFinished = true; });
    }
    bool wait()
    {
        QElapsedTimer timer;
        timer.start();
        // Events are processed in 20 ms slices, so the queued `Finished` gets delivered; the loop
        // stops after 10 s even if the signal never comes.
        while (!FFinished && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return FFinished;
    }

private:
    QObject FReceiver;
    bool FFinished = false;
};

TEST(FNDocumentList, TypeAndSumTexts)
{
    // Sums are scaled by 10,000: 1234500 is shown as "123.45" and 5000 as "0.50", while a zero sum
    // is shown as "-" rather than "0.00".
    struct Case { int32_t type; int32_t operation; int32_t session; int64_t sum; QString typeText; QString sumText; };
    const Case cases[] = {
        {3, 2, 0, 1234500, QStringLiteral("чек возвр. прихода"), QStringLiteral("123.45")},
        {5, 0, 12, 0, QStringLiteral("закр. смены №12"), QStringLiteral("-")},
        {7, 1, 0, 0, QStringLiteral("подтв. оператора"), QStringLiteral("-")},
        {31, 9, 0, 5000, QStringLiteral("чек корр."), QStringLiteral("0.50")},
        {99, 0, 0, 0, QStringLiteral("неизв."), QStringLiteral("-")},
    };
    // The C locale makes the decimal point a dot whatever the machine's locale is; the setting
    // stays for the rest of the process.
    QLocale::setDefault(QLocale::c());
    for (const Case &c : cases) {
        TDocumentRec rec;
        rec.DocType = c.type;
        rec.CheckType = c.operation;
        rec.SessionNumber = c.session;
        rec.DocSum = Currency::fromScaled(c.sum);
        EXPECT_EQ(FNDocumentTypeToStr(rec), c.typeText);
        EXPECT_EQ(DocumentSumText(rec), c.sumText);
    }
}

TEST(FNDocumentRange, OpensWithTheWholeRangeAndKeepsLastNotBelowFirst)
{
    TfmSelectFNDocumentRange dialog;
    // With 100 available, the dialog opens on the whole range, 1 to 100.
    dialog.SetAvailable(100);
    EXPECT_EQ(dialog.First(), 1);
    EXPECT_EQ(dialog.Last(), 100);
    Named<QSpinBox>(dialog, "edtLastDocumentNumber").setValue(10);
    Named<QSpinBox>(dialog, "edtFirstDocumentNumber").setValue(20);
    // Asking for 20 as the first number while the last is 10 clamps the first to 10, and asking
    // for 5 as the last leaves it at 10, so first never goes above last.
    EXPECT_EQ(dialog.First(), 10) << "the first number cannot pass the last";
    Named<QSpinBox>(dialog, "edtLastDocumentNumber").setValue(5);
    EXPECT_EQ(dialog.Last(), 10);
}

class FNDocumentsOnEmulator : public DriverPageTest
{
protected:
    FNDocumentsOnEmulator()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    // Registration, then open, close and open a shift, which makes at least documents 1 to 4; the
    // count is taken from the status rather than assumed.
    void SetUp() override
    {
        TDriver &d = Driver();
        ASSERT_EQ(registerFiscalStorage(d), 0);
        ASSERT_EQ(d.FNOpenSession(), 0);
        ASSERT_EQ(d.FNCloseSession(), 0);
        ASSERT_EQ(d.FNOpenSession(), 0);
        ASSERT_EQ(d.FNGetStatus(), 0);
        documentCount = d.get_DocumentNumber();
        // A fatal failure here makes gtest skip the test body, so no test runs against a journal
        // that is too short.
        ASSERT_GE(documentCount, 4);
    }

    int32_t documentCount = 0;
};

TEST_F(FNDocumentsOnEmulator, ReaderDeliversProgressOnTheUserInterfaceThread)
{
    TFNDocumentReader reader;
    QStringList progress;
    bool allOnUiThread = true;
    QObject receiver;
    // The receiver lives on the UI thread, so with the default connection each message arrives
    // through the UI event loop; the flag records if one ever came from somewhere else.
    QObject::connect(&reader, &TFNDocumentReader::ReadEvent, &receiver, [&](const QString &message) {
        allOnUiThread = allOnUiThread && QThread::currentThread() == qApp->thread();
        progress << message;
    });
    FinishedWaiter finished(reader);
    reader.Start(1, static_cast<uint32_t>(documentCount));
    ASSERT_TRUE(finished.wait());
    EXPECT_TRUE(allOnUiThread);
    ASSERT_EQ(reader.Documents().size(), documentCount);
    // One message per document, and the last one is the count, so the messages run 1 to N.
    EXPECT_EQ(progress.size(), documentCount);
    EXPECT_EQ(progress.last(), QString::number(documentCount));
    // The first two documents come in journal order: the registration, and then the shift opened
    // in SetUp.
    EXPECT_EQ(reader.Documents().at(0).DocType, 1);
    EXPECT_EQ(reader.Documents().at(1).DocType, 2);
    EXPECT_FALSE(reader.Documents().at(1).DocFS.isEmpty());
    EXPECT_FALSE(reader.Reading());
}

TEST_F(FNDocumentsOnEmulator, StoppingMidwayEndsBeforeTheNextDocumentWithoutDeadlock)
{
    TFNDocumentReader reader;
    FinishedWaiter finished(reader);
    {
        // The worker waits for the lock at its first document while the stop is asked for.
        DriverTransaction held;
        reader.Start(1, static_cast<uint32_t>(documentCount));
        QThread::msleep(50);
        reader.RequestStop();
    }
    ASSERT_TRUE(finished.wait());
    // At most the one document that was under way is kept, and those kept are numbered from 1
    // without gaps.
    EXPECT_LE(reader.Documents().size(), 1);
    for (qsizetype i = 0; i < reader.Documents().size(); ++i)
        EXPECT_EQ(reader.Documents().at(i).DocNumber, static_cast<uint32_t>(i + 1));
}

TEST_F(FNDocumentsOnEmulator, ReadingAMissingRangeEndsEmpty)
{
    TFNDocumentReader reader;
    FinishedWaiter finished(reader);
    // A range that starts after the last document still ends with `Finished` and an empty list
    // rather than an error.
    reader.Start(static_cast<uint32_t>(documentCount + 1), static_cast<uint32_t>(documentCount + 5));
    ASSERT_TRUE(finished.wait());
    EXPECT_TRUE(reader.Documents().isEmpty());
}

TEST_F(FNDocumentsOnEmulator, PageListsTheRangeSelectsTheFirstAndShowsItsText)
{
    TfmFNData page;
    int32_t offered = 0;
    // Replaces the range dialog: it records the last number the page offered and asks for
    // documents 2 to 3.
    page.SetRangeQuery([&](int32_t &first, int32_t &last) {
        offered = last;
        first = 2;
        last = 3;
        return true;
    });
    auto *update = &Named<QPushButton>(page, "btnUpdateDocuments");
    auto *list = &Named<QTreeWidget>(page, "lvDocuments");
    update->click();
    EXPECT_EQ(offered, documentCount);
    // While reading, the update button becomes the stop button and stays enabled, and the TLV read
    // is disabled.
    EXPECT_EQ(update->text(), QStringLiteral("Прервать"));
    EXPECT_TRUE(update->isEnabled());
    EXPECT_FALSE(Named<QPushButton>(page, "btnReadTLVDoc").isEnabled());
    QElapsedTimer timer;
    timer.start();
    while (page.InReadingState() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // One more pass delivers updates that were queued just as the reading state ended.
    QCoreApplication::processEvents();
    ASSERT_FALSE(page.InReadingState());
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("2"));
    // Document 2 is the first shift opened in SetUp, so its type text carries number 1.
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("откр. смены №1"));
    // The first listed document is selected, and selecting it fills the number field and the memo
    // with its text.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    EXPECT_EQ(Named<QLineEdit>(page, "edtDocumentNumber").text(), QStringLiteral("2"));
    EXPECT_TRUE(Named<QPlainTextEdit>(page, "Memo").toPlainText().startsWith(QStringLiteral("Документ №2")));
    EXPECT_EQ(update->text(), QStringLiteral("Обновить список"));
    EXPECT_EQ(Named<QLabel>(page, "lblDocs").text(), QStringLiteral("Документы ФН:"));
    EXPECT_TRUE(Named<QPushButton>(page, "btnReadTLVDoc").isEnabled());
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FNDocumentsOnEmulator, TLVReadAndSaveWriteTheHexText)
{
    TfmFNData page;
    Named<QLineEdit>(page, "edtDocumentNumber").setText(QStringLiteral("1"));
    Click(page, "btnFNRequestFiscalDocumentTLV");
    auto *memo = &Named<QPlainTextEdit>(page, "Memo");
    // The memo starts with the document type, 1 for the registration.
    EXPECT_TRUE(memo->toPlainText().startsWith(QStringLiteral("Тип документа: 1\n")));
    Click(page, "btnReadFiscalDocumentTLV");
    const QString hex = memo->toPlainText();
    ASSERT_FALSE(hex.isEmpty());
    // The whole memo must be pairs of uppercase hex digits, each pair followed by a space.
    EXPECT_TRUE(hex.contains(QRegularExpression(QStringLiteral("^([0-9A-F]{2} )+$"))));

    const QString path = QFileInfo(settingsFileName()).dir().filePath(QStringLiteral("out.hex"));
    prompts.answerFile(path);
    Click(page, "btnSave");
    ASSERT_FALSE(prompts.shown().isEmpty());
    // The last prompt shown carries the name "Doc1.hex", which matches document 1.
    EXPECT_EQ(prompts.shown().constLast().text, QStringLiteral("Doc1.hex"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds the memo's text as UTF-8 with one newline added.
    EXPECT_EQ(file.readAll(), hex.toUtf8() + '\n');
}

} // namespace
