/*
 * Drives the Norbix payment page through its buttons and checks three things: what the page sends
 * to the register, what it writes to its result memo and what QR picture it draws. NorbixPage runs
 * against a recording register: the tests set its properties and compare its log of puts and
 * calls. NorbixOnRegister runs against an emulated register, so payments move through real states
 * and the printed tape can be read. Both fixtures build the page, start the driver and clear the
 * log before a test body runs, and destroy the page in TearDown. A free helper saves the drawn QR
 * as a PNG and decodes it with zbarimg, and the last test checks the QR bitmap helpers directly.
 */
#include "driver/untDriver.h"
#include "pages/norbix/QrPicture.h"
#include "pages/norbix/fmuNorbix.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// Link used as the cash-register code in the recording tests; the expected print sequence puts it
// verbatim as the first BarCode.
const QString CashLink = QStringLiteral("https://qr.example/AS1000ABCDEF");

// Shared fixture: the subclass picks the register kind for DriverPageTest. The helpers reach page
// widgets by object name, so they depend on the page keeping those names.
class NorbixPageBase : public DriverPageTest
{
protected:
    explicit NorbixPageBase(TestRegister kind)
        : DriverPageTest(kind)
    {
        // Driver() runs first and the log is cleared after it, so the log a test compares starts
        // empty of whatever starting the driver put or called.
        Driver();
        control->clearLog();
    }
    // Resetting here destroys the page in TearDown, which runs before the fixture's destructor and
    // so while the base fixture's members still exist.
    void TearDown() override { page.reset(); }

    void click(const char *button) { Click(*page, button); }
    QString text(const char *name) { return Named<QLineEdit>(*page, name).text(); }
    void setText(const char *name, const QString &value) { Named<QLineEdit>(*page, name).setText(value); }
    // The result memo is split into lines so tests can index from the end and check only what the
    // last action wrote.
    QStringList memoLines() { return Named<QPlainTextEdit>(*page, "memResult").toPlainText().split(QLatin1Char('\n')); }
    // The pixmap of the pbQr label is converted to QImage so two drawings can be compared, or one
    // saved for decoding.
    QImage picture() { return Named<QLabel>(*page, "pbQr").pixmap().toImage(); }

    // As a member, the page is built before the constructor body runs, so it already exists when
    // Driver() and clearLog are called.
    std::unique_ptr<TfmNorbix> page = std::make_unique<TfmNorbix>();
};

class NorbixPage : public NorbixPageBase
{
protected:
    NorbixPage()
        : NorbixPageBase(TestRegister::Recording)
    {
    }
    // This is the exact order of puts and calls a QR print must make: print the 2D barcode, print
    // a blank line, query metrics for font 1, print the centred sum line, feed 14 lines, and
    // finally put back the BarCode value that showLink left ('previous'). Each print call is
    // followed by WaitForPrinting. sumLine must already include its centring blanks.
    QStringList printSequence(const QString &sumLine) const
    {
        return {QStringLiteral("put BarCode=") + CashLink, QStringLiteral("put BarcodeType=3"),
                QStringLiteral("put BarcodeStartBlockNumber=0"), QStringLiteral("put BarcodeParameter1=0"),
                QStringLiteral("put BarcodeParameter2=0"), QStringLiteral("put BarcodeParameter3=7"),
                QStringLiteral("put BarcodeParameter4=0"), QStringLiteral("put BarcodeParameter5=1"),
                QStringLiteral("put BarcodeAlignment=0"), QStringLiteral("call LoadAndPrint2DBarcode"),
                QStringLiteral("call WaitForPrinting"), QStringLiteral("put StringForPrinting= "),
                QStringLiteral("call PrintString"), QStringLiteral("call WaitForPrinting"),
                QStringLiteral("put FontType=1"), QStringLiteral("call GetFontMetrics"),
                QStringLiteral("put StringForPrinting=") + sumLine, QStringLiteral("call PrintString"),
                QStringLiteral("call WaitForPrinting"), QStringLiteral("put StringQuantity=14"),
                QStringLiteral("call FeedDocument"), QStringLiteral("put BarCode=previous")};
    }
    // Shows the link on the page, then sets BarCode to 'previous' and clears the log, so a later
    // print starts from a known BarCode and the log holds only the print.
    void showLink()
    {
        setText("edtCashRegisterCode", CashLink);
        click("btnShowLink");
        control->setValue(QStringLiteral("BarCode"), QStringLiteral("previous"));
        control->clearLog();
    }
};

// The expected sum line for 10.50 is 25 characters long; the centring cases below are worked from
// that length.
const QString SumLine = QStringLiteral("Сумма к оплате: 10.50руб.");

TEST_F(NorbixPage, PrintingTheQrCentresTheSumForThePrintWidthAndRestoresBarCode)
{
    showLink();
    // PrintWidth 384 over CharWidth 12 gives 32 characters; (32 - 25) / 2 = 3.5, rounded down to
    // the 3 blanks expected.
    control->setValue(QStringLiteral("PrintWidth"), 384);
    control->setValue(QStringLiteral("CharWidth"), 12);
    click("btnPrintQR");
    EXPECT_EQ(control->putsAndCalls(), printSequence(QStringLiteral("   ") + SumLine)) << "32 characters: 3 blanks";

    control->clearLog();
    // A nonzero GetFontMetrics result makes the page centre for 40 characters: (40 - 25) / 2 = 7
    // blanks.
    control->scriptResults(QStringLiteral("GetFontMetrics"), {1});
    click("btnPrintQR");
    EXPECT_EQ(control->putsAndCalls(), printSequence(QString(7, QLatin1Char(' ')) + SumLine))
        << "a failed font query centres for 40 characters";

    control->clearLog();
    // 240 / 12 = 20 characters, fewer than the line's 25, so no blanks are added in front.
    control->setValue(QStringLiteral("PrintWidth"), 240);
    control->setValue(QStringLiteral("CharWidth"), 12);
    click("btnPrintQR");
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put StringForPrinting=") + SumLine))
        << "a line longer than the width is printed as it is";
}

TEST_F(NorbixPage, FailedPrintStepStopsThereAndStillRestoresBarCode)
{
    showLink();
    // LoadAndPrint2DBarcode is scripted to fail. The log must then be the first ten entries of the
    // sequence, ending at that call, followed only by the BarCode restore.
    control->scriptResults(QStringLiteral("LoadAndPrint2DBarcode"), {0x33});
    click("btnPrintQR");
    const QStringList log = control->putsAndCalls();
    EXPECT_EQ(log.mid(0, 10), printSequence({}).mid(0, 10));
    EXPECT_EQ(log.mid(10), QStringList({QStringLiteral("put BarCode=previous")}));
    EXPECT_TRUE(prompts.errors().isEmpty()) << "a driver error ends the action silently";
}

TEST_F(NorbixPage, NothingIsPrintedOrDrawnWithoutAText)
{
    // This is the picture before any link was shown, kept to prove that showing a link draws
    // something else.
    const QImage blank = picture();
    // With no QR text yet, the print button must put and call nothing.
    click("btnPrintQR");
    EXPECT_TRUE(control->putsAndCalls().isEmpty());

    showLink();
    const QImage drawn = picture();
    EXPECT_NE(drawn, blank);
    // Clearing the edit and showing again keeps both QRCode and the picture from the earlier link.
    setText("edtCashRegisterCode", QString());
    click("btnShowLink");
    EXPECT_EQ(page->QRCode(), CashLink) << "an empty link keeps the last QR";
    EXPECT_EQ(picture(), drawn);
    EXPECT_TRUE(control->putsAndCalls().isEmpty()) << "showing the link calls nothing";
}

TEST_F(NorbixPage, ShowingTheLinkRefreshesTheStatusLineLikeEveryButton)
{
    QList<TChangeType> changes;
    // Records every change the page notifier reports during the click. The handler is removed
    // before the checks because the lambda captures the local list by reference, and it must not
    // be called after that list goes out of scope.
    PageNotifier().setOnChange([&changes](TPageNotifier *, TChangeType change) { changes << change; });
    setText("edtCashRegisterCode", CashLink);
    click("btnShowLink");
    PageNotifier().setOnChange(nullptr);
    // Exactly one ctStart followed by one ctStop.
    EXPECT_EQ(changes, (QList<TChangeType>{TChangeType::ctStart, TChangeType::ctStop}));
    EXPECT_EQ(page->QRCode(), CashLink);
}

TEST_F(NorbixPage, StatusLinesNameTheStatus)
{
    // Known codes get their names; code 0 and the unlisted code 42 both get the unknown label.
    const QList<std::pair<int, QString>> cases = {
        {4, QStringLiteral("Pay status:4 [успешно выполнен]")},
        {0, QStringLiteral("Pay status:0 [Неизвестный]")},
        {9, QStringLiteral("Pay status:9 [в процессе возврата]")},
        {42, QStringLiteral("Pay status:42 [Неизвестный]")},
    };
    // The final flag and the response stay fixed, so only the status line differs from case to
    // case.
    control->setValue(QStringLiteral("NorbixIsStatusFinal"), true);
    control->setValue(QStringLiteral("NorbixProcessingResponse"), QStringLiteral("{}"));
    for (const auto &[status, line] : cases) {
        // The memo is cleared in each round so memoLines holds only the four lines of this click.
        Named<QPlainTextEdit>(*page, "memResult").clear();
        control->setValue(QStringLiteral("NorbixPayStatus"), status);
        click("btnCheckStatus");
        EXPECT_EQ(memoLines(), QStringList({QStringLiteral("STATUS"), line, QStringLiteral("Is status final: True"),
                                            QStringLiteral("Processing response: {}")}));
    }
    Named<QPlainTextEdit>(*page, "memResult").clear();
    click("btnCancel");
    EXPECT_EQ(memoLines().last(), QStringLiteral("Processing respnose: {}"));
}

TEST_F(NorbixPage, RefusedSumStopsTheActionBeforeAnyDriverCall)
{
    // 'abc' cannot be read as a sum. The server id is filled in first so the test can see that it
    // gets cleared.
    setText("edtSum", QStringLiteral("abc"));
    setText("edtServerPaymentID", QStringLiteral("S1"));
    click("btnCreatePayData");
    // The refused sum stops the action before NorbixCreatePayData and shows exactly one error.
    EXPECT_FALSE(control->putsAndCalls().contains(QStringLiteral("call NorbixCreatePayData")));
    EXPECT_EQ(prompts.errors().size(), 1);
    EXPECT_EQ(text("edtServerPaymentID"), QString()) << "the ids are cleared before the sum is read";
}

TEST_F(NorbixPage, CashLinkGoesToTheDriverWhenThePageIsLeftAndComesBackWhenShown)
{
    setText("edtCashRegisterCode", CashLink);
    // UpdateObject writes the edit to the driver as a single put of NorbixCashRegisterCode;
    // UpdatePage reads the driver's value back into the edit.
    page->UpdateObject();
    EXPECT_EQ(control->putsAndCalls(), QStringList({QStringLiteral("put NorbixCashRegisterCode=") + CashLink}));
    control->setValue(QStringLiteral("NorbixCashRegisterCode"), QStringLiteral("https://qr.example/OTHER"));
    page->UpdatePage();
    EXPECT_EQ(text("edtCashRegisterCode"), QStringLiteral("https://qr.example/OTHER"));
}

// The QR picture decoded by a reader that knows nothing of our encoder.
QString decodedPicture(const QString &reader, const QImage &image)
{
    // The temporary folder and the PNG in it are removed when the function returns. A failed save
    // returns a marker that no link equals, so the caller's comparison fails.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("qr.png"));
    if (!image.save(file))
        return QStringLiteral("<not saved>");
    QProcess zbar;
    // --raw prints only the decoded data and -q leaves out the scan summary. The reader gets up to
    // 30 seconds, and trimming drops the trailing newline; if it never starts or times out, the
    // output is empty or partial and will not match.
    zbar.start(reader, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    zbar.waitForFinished(30000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

// Runs the page against the emulated register, so payments pass through states and printing
// reaches the tape.
class NorbixOnRegister : public NorbixPageBase
{
protected:
    NorbixOnRegister()
        : NorbixPageBase(TestRegister::Emulated)
    {
    }
};

TEST_F(NorbixOnRegister, PaymentIsPaidOverPollsThenRefundedInTwoSteps)
{
    // Creating pay data fills both ids with 16 characters and sets a https link whose text carries
    // sum=1050.
    click("btnCreatePayData");
    const QString serverId = text("edtServerPaymentID");
    EXPECT_EQ(serverId.size(), 16);
    EXPECT_EQ(text("edtClientPaymentID").size(), 16);
    EXPECT_TRUE(page->QRCode().startsWith(QLatin1String("https://"))) << page->QRCode().toStdString();
    EXPECT_TRUE(page->QRCode().contains(QLatin1String("sum=1050")));

    // Two status polls: by the second, the payment reports status 4 and final. mid(size - 3, 2)
    // takes the status and final lines, not the response line.
    click("btnCheckStatus");
    click("btnCheckStatus");
    EXPECT_EQ(memoLines().mid(memoLines().size() - 3, 2),
              QStringList({QStringLiteral("Pay status:4 [успешно выполнен]"), QStringLiteral("Is status final: True")}));

    // Cancelling a paid payment fails: the memo ends with the CANCEL header only, and the result
    // code is nonzero.
    click("btnCancel");
    EXPECT_EQ(memoLines().last(), QStringLiteral("CANCEL")) << "a paid payment is not cancelled";
    EXPECT_NE(Driver().get_ResultCode(), 0);

    // With 10.50 paid, a refund of 5 leaves status 7; 5.51 is more than the 5.50 left and fails;
    // 5.50 then leaves status 8.
    setText("edtSum", QStringLiteral("5"));
    click("btnRefund");
    EXPECT_EQ(memoLines().at(memoLines().size() - 2), QStringLiteral("Pay status:7 [частично возвращен]"));
    setText("edtSum", QStringLiteral("5.51"));
    click("btnRefund");
    EXPECT_EQ(memoLines().last(), QStringLiteral("REFUND")) << "more than is left";
    setText("edtSum", QStringLiteral("5.50"));
    click("btnRefund");
    EXPECT_EQ(memoLines().at(memoLines().size() - 2), QStringLiteral("Pay status:8 [возвращен полностью]"));

    // The payment is the register's: another program sees its state.
    TDriver other(emulator.createRegister());
    // A second driver on a fresh register object, given only the server id, reads the refunded,
    // final status.
    other.put_NorbixServerPaymentID(serverId);
    ASSERT_EQ(other.NorbixGetPayStatus(), 0);
    EXPECT_EQ(other.get_NorbixPayStatus(), 8);
    EXPECT_TRUE(other.get_NorbixIsStatusFinal());
}

// What is left of a payment bounds a refund however large both are: their sum overflowed and let any refund pass.
TEST_F(NorbixOnRegister, RefundOfTheLargestAmountIsRefusedWhenLittleIsLeft)
{
    // A payment of the largest scaled amount is created, polled twice to status 4, then refunded
    // by one unit, leaving status 7.
    TDriver driver(emulator.createRegister());
    driver.put_Summ1(Currency::fromScaled(std::numeric_limits<int64_t>::max()));
    ASSERT_EQ(driver.NorbixCreatePayData(), 0);
    driver.put_NorbixServerPaymentID(driver.get_NorbixServerPaymentID());
    ASSERT_EQ(driver.NorbixGetPayStatus(), 0);
    ASSERT_EQ(driver.NorbixGetPayStatus(), 0);
    ASSERT_EQ(driver.get_NorbixPayStatus(), 4);
    driver.put_Summ1(Currency::fromUnits(1));
    ASSERT_EQ(driver.NorbixRefund(), 0);

    // Only max minus one unit is left, so a second refund of the largest amount must fail and the
    // status stays 7.
    driver.put_Summ1(Currency::fromScaled(std::numeric_limits<int64_t>::max()));
    EXPECT_NE(driver.NorbixRefund(), 0);
    ASSERT_EQ(driver.NorbixGetPayStatus(), 0);
    EXPECT_EQ(driver.get_NorbixPayStatus(), 7) << "still partly refunded";
}

TEST_F(NorbixOnRegister, QrPictureOnThePageReadsBackAsThePaymentLink)
{
    // The test is skipped when zbarimg is not on the executable path, since decoding needs that
    // external reader.
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (reader.isEmpty())
        GTEST_SKIP() << "zbarimg is not installed (scripts/install-deps.sh installs zbar-tools)";
    click("btnCreatePayData");
    ASSERT_FALSE(page->QRCode().isEmpty());
    EXPECT_EQ(decodedPicture(reader, picture()), page->QRCode());

    // A link with non-ASCII characters in its path and query must read back exactly as typed.
    setText("edtCashRegisterCode", QStringLiteral("https://qr.example/КОД?тест=1"));
    click("btnShowLink");
    EXPECT_EQ(decodedPicture(reader, picture()), QStringLiteral("https://qr.example/КОД?тест=1"));
}

TEST_F(NorbixOnRegister, UnpaidPaymentIsCancelledAndCannotBeRefunded)
{
    click("btnCreatePayData");
    // One poll leaves the payment in status 3, not final. A refund then fails and writes only the
    // REFUND header, while cancelling gives status 6, which a later poll keeps.
    click("btnCheckStatus");
    EXPECT_EQ(memoLines().at(memoLines().size() - 3), QStringLiteral("Pay status:3 [в процессе выполнения в процессинге]"));
    EXPECT_EQ(memoLines().at(memoLines().size() - 2), QStringLiteral("Is status final: False"));
    click("btnRefund");
    EXPECT_EQ(memoLines().last(), QStringLiteral("REFUND"));
    click("btnCancel");
    EXPECT_EQ(memoLines().at(memoLines().size() - 2), QStringLiteral("Pay status:6 [отменен]"));
    click("btnCheckStatus");
    EXPECT_EQ(memoLines().at(memoLines().size() - 3), QStringLiteral("Pay status:6 [отменен]")) << "cancelled stays so";
}

TEST_F(NorbixOnRegister, CashLinkIsSavedWithTheDriverSettingsAndPaysByLink)
{
    // Creating a cash-register code fills the edit with a https link, shows it as the QR and ends
    // the memo with the processing response.
    click("btnCreateCashRegisterCode");
    const QString link = text("edtCashRegisterCode");
    EXPECT_TRUE(link.startsWith(QLatin1String("https://")));
    EXPECT_EQ(page->QRCode(), link);
    EXPECT_TRUE(memoLines().last().startsWith(QLatin1String("Processing response: ")));

    // A restart: a new driver object reads the saved link, and the page shows it.
    FreeDriver();
    device = emulator.createRegister();
    setText("edtCashRegisterCode", QString());
    Driver();
    page->UpdatePage();
    EXPECT_EQ(text("edtCashRegisterCode"), link);

    click("btnCreatePayDataByLink");
    EXPECT_EQ(memoLines().at(memoLines().size() - 2), QStringLiteral("CREATE PAY DATA BY CODE"));
    EXPECT_FALSE(text("edtServerPaymentID").isEmpty());

    // A text that is not a link fails: the memo ends with the header and the server id from the
    // previous payment is cleared.
    setText("edtCashRegisterCode", QStringLiteral("no-link"));
    click("btnCreatePayDataByLink");
    EXPECT_EQ(memoLines().last(), QStringLiteral("CREATE PAY DATA BY CODE"));
    EXPECT_EQ(text("edtServerPaymentID"), QString());
}

TEST_F(NorbixOnRegister, PrintedQrLandsOnTheTapeWithTheSumLine)
{
    click("btnCreatePayData");
    const QString link = page->QRCode();
    // BarCode is set to 'kept' before printing and must hold it again after the print.
    Driver().put_BarCode(QStringLiteral("kept"));
    click("btnPrintQR");
    EXPECT_EQ(Driver().get_BarCode(), QStringLiteral("kept"));
    // The last four tape lines must be: the barcode line (holding the link's first 32 characters),
    // the blank line printed as the exact text '[1]  ', the sum line, and the feed of 14.
    const QStringList lines = tape();
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines.at(lines.size() - 4).contains(link.left(32))) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.at(lines.size() - 3), QStringLiteral("[1]  "));
    EXPECT_TRUE(lines.at(lines.size() - 2).endsWith(SumLine));
    EXPECT_TRUE(lines.last().contains(QLatin1String("14")));
}

TEST_F(NorbixOnRegister, DatabaseFromBeforeThePaymentManagerOpensWithNoPayments)
{
    // A payment is made first so the database has a norbix state row to delete.
    click("btnCreatePayData");
    const QString serverId = text("edtServerPaymentID");
    FreeDriver();
    device.reset();
    // A unique connection name keeps this handle apart from any other. The inner scope destroys db
    // and query before removeDatabase, which Qt needs so that the connection is no longer in use.
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(emulator.databasePath());
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // Exactly one norbix row must be deleted before user_version is reset.
        ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM device_state WHERE part = 'norbix'")));
        ASSERT_EQ(query.numRowsAffected(), 1);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version = 0"))); // a file of the layout before
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);

    // The earlier payment's id is no longer found, yet a new payment can be created, and another
    // register object finds it: payments are stored again after the older file is opened.
    TDriver older(emulator.createRegister());
    older.put_NorbixServerPaymentID(serverId);
    EXPECT_NE(older.NorbixGetPayStatus(), 0) << "the payments start empty";
    older.put_Summ1(Currency::fromUnits(3));
    ASSERT_EQ(older.NorbixCreatePayData(), 0);
    TDriver reopened(emulator.createRegister());
    reopened.put_NorbixServerPaymentID(older.get_NorbixServerPaymentID());
    EXPECT_EQ(reopened.NorbixGetPayStatus(), 0) << "and are kept from then on";
}

TEST(QrPicture, BitmapHasAQuietZoneAndScalesByTheNarrowerSide)
{
    // 'A' fits QR version 1 (21 modules) plus a two-module white border on each side: 25 pixels
    // wide. Rows 0 and 1 are all white, and (2,2) is the first dark module.
    const QImage bitmap = QrBitmap(QStringLiteral("A"));
    ASSERT_EQ(bitmap.width(), 21 + 4) << "version 1 and two modules each side";
    for (int i = 0; i < bitmap.width(); ++i) {
        EXPECT_EQ(bitmap.pixel(i, 0), qRgb(255, 255, 255));
        EXPECT_EQ(bitmap.pixel(i, 1), qRgb(255, 255, 255));
    }
    EXPECT_EQ(bitmap.pixel(2, 2), qRgb(0, 0, 0)) << "the finder pattern's corner";

    // In a 300x100 box the scale is the narrower side over the bitmap width, 100 / 25 = 4, so
    // module (2,2) lands at (8,8), and (150,50) lies right of the 100-pixel-wide picture.
    const QImage wide = QrBoxImage(bitmap, QSize(300, 100));
    EXPECT_EQ(wide.pixel(2 * 4, 2 * 4), qRgb(0, 0, 0)) << "scale 100/25 = 4 from the top-left corner";
    EXPECT_EQ(wide.pixel(150, 50), qRgb(255, 255, 255)) << "right of the picture stays white";
    // A 50x200 box scales by 50 / 25 = 2, so (2,2) maps to (4,4), and (25,100) lies below the
    // 50-pixel-high picture.
    const QImage tall = QrBoxImage(bitmap, QSize(50, 200));
    EXPECT_EQ(tall.pixel(4, 4), qRgb(0, 0, 0));
    EXPECT_EQ(tall.pixel(25, 100), qRgb(255, 255, 255)) << "below the picture stays white";
}

} // namespace
