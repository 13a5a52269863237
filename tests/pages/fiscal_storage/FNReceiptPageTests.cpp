/*
 * Tests the receipt, agent, OFD and non-clearable-total pages of the fiscal-storage section. Most
 * tests call a page's handler and compare the recording control's log of property puts and method
 * calls with an expected list, so both the values and their order are checked. Pure helpers are
 * checked directly: phone splitting, non-clearable report lines, OFD decoders and service state
 * text. One emulated-register test sends a receipt with agent tags, reads the stored document back
 * as TLV, then acknowledges OFD documents on the device and watches the exchange queue shrink.
 * Tests that set a default QLocale restore the saved one before they return.
 */
#include "core/fiscal_storage/FNOFDReport.h"
#include "core/fiscal_storage/FNTagLogic.h"
#include "core/fiscal_storage/ServiceManager.h"
#include "driver/TDateTime.h"
#include "driver/emulator/Tlv.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuFNAgent.h"
#include "pages/fiscal_storage/fmuFNOFD.h"
#include "pages/fiscal_storage/fmuFNOperation.h"
#include "pages/fiscal_storage/fmuNonClearableSumm.h"
#include "toolkit/Guarded.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoredDocuments.h"
#include "tests/support/RecordingControl.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Default-constructed fixture; its tests read `control`'s log of puts and calls and the error
// prompts the pages raised.
class FNReceiptPage : public DriverPageTest
{
};

// Passes TestRegister::Emulated to the fixture, so driver calls reach a device whose stored
// documents and OFD queue the tests can read back and change.
class FNReceiptOnEmulator : public DriverPageTest
{
protected:
    FNReceiptOnEmulator()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
};

// The OFD page's exchange-status lines that name the queue.
QStringList queueLines(const QString &memo)
{
    QStringList lines;
    // Splits on '\n' only and keeps each matching line trimmed, so two memos can be compared on
    // their queue lines alone. For example, a memo of five lines where two mention the OFD gives a
    // two-element list.
    for (const QString &line : memo.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("для ОФД")) || line.contains(QStringLiteral("Статус инф. обмена")))
            lines << line.trimmed();
    return lines;
}

} // namespace

TEST_F(FNReceiptPage, ItemSequenceSendsThePropertiesInOrderWithMarkedGoodsStatusOnlyForMarkedKinds)
{
    TfmFNOperation page;
    Named<QComboBox>(page, "cbCheckType").setCurrentIndex(2); // "Расход"
    Named<QCheckBox>(page, "chkDivisionalQuantity").setChecked(true);
    // UpdateForm applies the ticked fractional-quantity box, which is why DivisionalQuantity,
    // Numerator and Denominator appear in the expected log.
    page.UpdateForm();
    // Index 3 is chosen here, yet the first expected log sends ProductAssignedStatus=0: the status
    // goes out only once an item sign the page treats as marked is selected, as the second click
    // shows.
    Named<QComboBox>(page, "cbProductAssignedStatus").setCurrentIndex(3);
    page.btnFNOperationClick();
    // Combo index 2 reaches the driver as CheckType=3 for an item. EXPECT_EQ compares the whole
    // list, so any reordered or extra put fails the test.
    const QStringList expected{
        "put TaxValueEnabled=false", "put Summ1Enabled=false", "put CheckType=3", "put TaxValue=0.0000",
        "put Tax1=1", "put Summ1=0.0000", "put PaymentTypeSign=1", "put PaymentItemSign=1",
        "put ProductAssignedStatus=0", "put Department=0", "put Price=100.0000", "put Quantity=1",
        "put StringForPrinting=Товар", "put MeasureUnit=0", "put DivisionalQuantity=true", "put Numerator=1",
        "put Denominator=1", "call FNOperation"};
    EXPECT_EQ(control->putsAndCalls(), expected);

    // The log is cleared before each click so every expectation sees only that click's puts and
    // calls.
    control->clearLog();
    auto &itemSign = Named<QComboBox>(page, "cbPaymentItemSign");
    // Selects by item data rather than by position. Item sign 31 is a kind that carries the chosen
    // status 3.
    itemSign.setCurrentIndex(itemSign.findData(31));
    page.btnFNOperationClick();
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put ProductAssignedStatus=3")));

    control->clearLog();
    // The same combo index is numbered 1 by the open-check command, as the failure message
    // records.
    page.btnOpenCheckClick();
    EXPECT_EQ(control->putsAndCalls(), (QStringList{"put CheckType=1", "call OpenCheck"}))
        << "the open command numbers a purchase 1, the item 3";
}

// The quantity is a number in the system's format: infinities, NaN and group separators never reach the driver.
TEST_F(FNReceiptPage, ItemQuantityRefusesWhatIsNoFiniteNumberOfTheLocale)
{
    const QLocale saved;
    // With the US locale, '.' is the decimal point and ',' is a group separator, so "1,000"
    // exercises group-separator refusal rather than a decimal comma.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TfmFNOperation page;
    for (const QString &text : {QStringLiteral("inf"), QStringLiteral("nan"), QStringLiteral("1,000")}) {
        // The error count is recorded before each click, so mid(shown) holds only the messages
        // from that click.
        const qsizetype shown = prompts.errors().size();
        control->clearLog();
        Named<QLineEdit>(page, "edtQuantity").setText(text);
        page.btnFNOperationClick();
        // Each rejected text yields exactly one conversion message quoting it, and FNOperation is
        // never called.
        EXPECT_EQ(prompts.errors().mid(shown),
                  QStringList{QStringLiteral("'%1' не является допустимым числом с плавающей точкой").arg(text)});
        EXPECT_FALSE(control->putsAndCalls().contains(QStringLiteral("call FNOperation"))) << text.toStdString();
    }
    // A plain finite decimal passes and is sent unchanged as Quantity=1.5.
    Named<QLineEdit>(page, "edtQuantity").setText(QStringLiteral("1.5"));
    control->clearLog();
    page.btnFNOperationClick();
    EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put Quantity=1.5")));
    QLocale::setDefault(saved);
}

TEST_F(FNReceiptPage, NonClearableTotalsShowTheShortestAmountsWithTheSystemSeparator)
{
    const QLocale saved;
    // The Russian locale makes ',' the decimal separator expected in every amount below.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    TfmFNOperation page;
    // Amounts are scaled by 10^4: 12345675000 / 10000 = 1234567.5 and 1234 / 10000 = 0.1234. A
    // default Currency is zero.
    const Currency summs[] = {Currency::fromScaled(12345675000), Currency::fromUnits(100), Currency::fromScaled(1234),
                              Currency()};
    for (int i = 0; i < 4; ++i)
        control->setValue(QStringLiteral("Summ%1").arg(i + 1), QVariant::fromValue(summs[i]));
    Click(page, "btnFNGetClearableSumm");
    // Trailing zeros are dropped, and a whole amount shows no separator: 100.0000 prints as 100
    // and 1234567.5000 as 1234567,5.
    EXPECT_EQ(Named<QPlainTextEdit>(page, "memResult").toPlainText(),
              QStringLiteral("Сумма 1: 1234567,5\nСумма 2: 100\nСумма 3: 0,1234\nСумма 4: 0"));
    QLocale::setDefault(saved);
}

TEST_F(FNReceiptPage, FractionFieldsLetOnlyDigitsThrough)
{
    TfmFNOperation page;
    Named<QCheckBox>(page, "chkDivisionalQuantity").setChecked(true);
    // Ticking the box and calling UpdateForm enables the numerator and denominator fields before
    // keys are typed into them.
    page.UpdateForm();
    for (const char *name : {"edtNumerator", "edtDenominator"}) {
        auto &edit = Named<QLineEdit>(page, name);
        edit.clear();
        for (const QChar typed : QStringLiteral("1a2,3.4 -5")) {
            // Each character is delivered as its own key press, so the field's input filter sees
            // it singly rather than as a pasted string.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(typed));
            QApplication::sendEvent(&edit, &key);
        }
        // Letters, ',', '.', space and '-' are dropped, leaving only the digits in typing order.
        EXPECT_EQ(edit.text(), QStringLiteral("12345")) << name;
    }
}

TEST_F(FNReceiptPage, ExchangeStatusShowsTheFirstDocumentDateOnlyWhileTheQueueHoldsOne)
{
    TfmFNOFD page;
    // The control keeps this date across clicks, so the second check below shows the page hiding a
    // date that the driver still holds.
    control->setValue(QStringLiteral("Date"), QVariant::fromValue(TDateTime::fromDate(QDate(2026, 12, 1))));
    // Clicks the status button and returns the text after the first ':' of the first-in-queue date
    // line, or a marker when the page printed no such line.
    const auto dateLine = [&] {
        Click(page, "btnFNGetInfoExchangeStatus");
        for (const QString &line : Named<QPlainTextEdit>(page, "Memo").toPlainText().split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("Дата и время документа для ОФД первого в очереди")))
                return line.section(QLatin1Char(':'), 1).trimmed();
        return QStringLiteral("no such line");
    };
    control->setValue(QStringLiteral("MessageCount"), 1);
    // With one message waiting, the date is printed in the current locale's short date format.
    EXPECT_EQ(dateLine(), QLocale().toString(QDate(2026, 12, 1), QLocale::ShortFormat));
    control->setValue(QStringLiteral("MessageCount"), 0);
    // With an empty queue, the line is still printed but its value is blank.
    EXPECT_EQ(dateLine(), QString()) << "the date an earlier call left in the driver";
}

TEST_F(FNReceiptPage, AgentDataSplitsPhonesAndSkipsUntickedFields)
{
    // The driver wraps the same recording control, so the page's Send calls land in `control`'s
    // log.
    TDriver driver(control);
    TfmFNAgent agent;
    // A space and a comma both separate phones, giving three numbers and so three puts of tag
    // 1075.
    Named<QLineEdit>(agent, "edt1075").setText(QStringLiteral("+7111 +7222,+7333"));
    for (const char *use : {"chkUse1044", "chkUse1073", "chkUse1074", "chkUse1026", "chkUse1005", "chkUse1016"})
        Named<QCheckBox>(agent, use).setChecked(false);
    agent.SendAgentDataPosition(driver);
    const QStringList log = control->putsAndCalls();
    // The structure tag opens the log and the structure send closes it, with the phones in
    // between.
    EXPECT_EQ(log.count(QStringLiteral("put TagNumber=1075")), 3);
    EXPECT_EQ(log.first(), QStringLiteral("put TagNumber=1223"));
    EXPECT_EQ(log.last(), QStringLiteral("call FNSendSTLVTagOperation"));

    control->clearLog();
    // Once the last ticked field is unticked, the agent position writes nothing at all, not even
    // the structure's opening tag.
    Named<QCheckBox>(agent, "chkUse1075").setChecked(false);
    agent.SendAgentDataPosition(driver);
    EXPECT_TRUE(control->putsAndCalls().isEmpty()) << "no ticked field sends nothing";
    Named<QCheckBox>(agent, "chkUse1171").setChecked(false);
    Named<QCheckBox>(agent, "chkUse1225").setChecked(false);
    // The supplier structure is opened and sent with no members once its fields are unticked.
    agent.SendSupplierDataPosition(driver);
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{"put TagNumber=1224", "call FNBeginSTLVTag", "put TagNumber=1224", "call FNSendSTLVTagOperation"}))
        << "called from the receipt page the supplier tag goes even when empty";
}

TEST_F(FNReceiptPage, AgentTagsForTheDocumentLeaveOutWhatOnlyAnItemCarries)
{
    TfmFNAgent agent;
    const char *const itemOnly[] = {"edtSupplierINN", "edt1225", "chkUse1225", "btnSendSupplierINN"};
    // Choosing document scope disables every control that only an item carries.
    Named<QRadioButton>(agent, "rbTagsDocument").click();
    for (const char *name : itemOnly)
        EXPECT_FALSE(Named(agent, name).isEnabled()) << name;
    EXPECT_TRUE(Named(agent, "edt1171").isEnabled());

    Named<QLineEdit>(agent, "edt1171").setText(QStringLiteral("+7111"));
    // In document scope, tag 1171 is sent alone with FNSendTag instead of inside a structure.
    Click(agent, "btnSendSupplierData");
    const QStringList log = control->putsAndCalls();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), QStringLiteral("put TagNumber=1171")) << "a document tag, not a structure";
    EXPECT_EQ(log.last(), QStringLiteral("call FNSendTag"));

    // Switching back to item scope enables the same controls again.
    Named<QRadioButton>(agent, "rbTagsPosition").click();
    for (const char *name : itemOnly)
        EXPECT_TRUE(Named(agent, name).isEnabled()) << name;
}

TEST(FNTagLogicTests, PhoneListsSplitLikeADelimitedStringList)
{
    // Each case pairs an input with the list SplitPhoneList must return.
    const struct
    {
        QString text;
        QStringList items;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("+7111"), {"+7111"}},
        {QStringLiteral("+7111 +7222,+7333"), {"+7111", "+7222", "+7333"}},
        {QStringLiteral("  +7111 ,  +7222"), {"+7111", "+7222"}},
        {QStringLiteral("+7111,"), {"+7111", ""}},
        {QStringLiteral("\"+7 111\",+7222"), {"+7 111", "+7222"}},
    };
    // The cases show that spaces and commas both split, padding around items is trimmed, a
    // trailing comma yields an empty last item, and double quotes keep an inner space.
    for (const auto &c : cases)
        EXPECT_EQ(SplitPhoneList(c.text), c.items) << c.text.toStdString();
}

TEST(FNTagLogicTests, NonClearableLinesForPaymentsAndCorrections)
{
    // All sixteen sums start at zero, so only Summ1 and Summ16 add to the total.
    std::array<Currency, 16> summs{};
    summs[0] = Currency::fromUnits(100);
    summs[15] = Currency::fromScaled(5000); // 0.50
    // Kind 1 gives a heading, sixteen SummN lines, a 25-dash rule and a total: 1 + 16 + 1 + 1 = 19
    // lines.
    const QStringList sale = NonClearableSummExLines(1, summs);
    ASSERT_EQ(sale.size(), 19);
    EXPECT_EQ(sale.first(), QStringLiteral("Необн. суммы прихода:"));
    EXPECT_TRUE(sale.at(1).startsWith(QStringLiteral("Summ1 : 100")));
    EXPECT_TRUE(sale.at(16).startsWith(QStringLiteral("Summ16: 0")));
    EXPECT_EQ(sale.at(17), QString(25, QLatin1Char('-')));
    // The total adds Summ1 and Summ16, 100 + 0.50, so it starts with 100 and ends with 50.
    EXPECT_TRUE(sale.last().startsWith(QStringLiteral("Total : 100")) && sale.last().endsWith(QStringLiteral("50")));

    // Kind 5 lists four correction lines under a heading and prints no total, so it gives 5 lines.
    const QStringList corrections = NonClearableSummExLines(5, summs);
    ASSERT_EQ(corrections.size(), 5) << "four correction lines and no total";
    EXPECT_TRUE(corrections.at(2).startsWith(QStringLiteral("Коррекция возврата прихода: ")));
}

TEST(FNOFDReportTests, DecodersAndExchangeStatusBits)
{
    // A zero first argument prints the "no errors" text with code 0 whatever the second argument
    // is. Otherwise, the second argument selects the text.
    EXPECT_EQ(OFDErrorToStr(0, 5), QStringLiteral("0, Нет ошибок"));
    EXPECT_EQ(OFDErrorToStr(1, 5), QStringLiteral("5, Неверный CRC"));
    EXPECT_EQ(OFDErrorToStr(1, 9), QStringLiteral("9, Неизвестный код ошибки"));
    EXPECT_EQ(MessageStateToStr(2), QStringLiteral("ожидание квитанции на уведомление"));

    TMemoReport report{TMemoWidths{24, 40}};
    TInfoExchangeStatus status;
    // 0x21 has two bits set, so two "[да]" marks are expected, and the raw byte is printed in hex
    // as 21h.
    status.InfoExchangeStatus = 0x21;
    AddInfoExchangeStatus(report, status);
    const QString text = report.lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral(": 21h")));
    EXPECT_EQ(text.count(QStringLiteral("[да]")), 2);

    TKMServerExchangeStatus km;
    // A default-constructed status makes the fourth line report that every notification has a
    // receipt.
    EXPECT_EQ(KMServerExchangeLines(km).at(3),
              QStringLiteral("Дата и время текущего уведомления: на все уведомления получена квитанция"));
}

namespace {

class FakeServiceQuery final : public IServiceQuery
{
public:
    FakeServiceQuery(bool installed, bool running) : FInstalled(installed), FRunning(running) {}
    // Only the name "Pelvor" can answer true; any other name reports neither installed nor
    // running.
    bool ServiceInstalled(const QString &name) override { return name == QLatin1String("Pelvor") && FInstalled; }
    bool ServiceRunning(const QString &name) override { return name == QLatin1String("Pelvor") && FRunning; }

private:
    bool FInstalled;
    bool FRunning;
};

} // namespace

TEST(ServiceManagerTests, StateTextFromTheQuery)
{
    // The three flag pairs give the three state texts that ServiceStateText can return.
    FakeServiceQuery missing(false, false), stopped(true, false), running(true, true);
    EXPECT_EQ(ServiceStateText(missing, QStringLiteral("Pelvor")), QStringLiteral("Служба не установлена"));
    EXPECT_EQ(ServiceStateText(stopped, QStringLiteral("Pelvor")), QStringLiteral("Служба остановлена"));
    EXPECT_EQ(ServiceStateText(running, QStringLiteral("Pelvor")), QStringLiteral("Служба запущена"));
    // Without a system bus (containers) or without such a unit the real query says "not installed".
    TSystemdServiceQuery systemd;
    // A name with no such unit must read as absent on a real system, with or without a system bus.
    EXPECT_FALSE(systemd.ServiceInstalled(QStringLiteral("Pelvor-no-such-unit")));
    EXPECT_FALSE(systemd.ServiceRunning(QStringLiteral("Pelvor-no-such-unit")));
}

TEST_F(FNReceiptOnEmulator, FFD105ReceiptWithAgentTagsIsStoredAndTheOFDQueueDrains)
{
    // Nothing below runs unless the storage registration returns 0.
    ASSERT_EQ(registerFiscalStorage(Driver()), 0);

    TPages pages;
    // InsertItem hands back the base pointer, which is cast back to the page type just inserted.
    auto *operation = static_cast<TfmFNOperation *>(pages.InsertItem(new TfmFNOperation));
    auto *agent = static_cast<TfmFNAgent *>(pages.InsertItem(new TfmFNAgent));
    auto *ofd = static_cast<TfmFNOFD *>(pages.InsertItem(new TfmFNOFD));
    // With box 6 ticked, tag 1222 is expected to hold 64, which is 1 << 6.
    Named<QCheckBox>(*agent, "chkAgent6").setChecked(true);
    Named<QLineEdit>(*agent, "edt1075").setText(QStringLiteral("+79990000001,+79990000002"));
    Named<QLineEdit>(*agent, "edtSupplierINN").setText(QStringLiteral("7701234567"));
    Named<QLineEdit>(*agent, "edt1171").setText(QStringLiteral("+79990000003"));
    Named<QLineEdit>(*agent, "edt1225").setText(QStringLiteral("Поставщик"));
    auto &measureUnit = Named<QComboBox>(*operation, "cbMeasureUnit");
    // Selects the unit whose data is 11, which is expected back as the value of tag 2108.
    measureUnit.setCurrentIndex(measureUnit.findData(11));
    operation->btnFNOperationAgentClick();
    EXPECT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString() << " "
                                            << Driver().get_ECRInput().toStdString();
    Named<QLineEdit>(*operation, "edtSumm1").setText(QStringLiteral("150"));
    // Summ14 is set to zero explicitly so that only the 150 in Summ1 pays the receipt.
    Named<QLineEdit>(*operation, "edtSumm14").setText(QStringLiteral("0"));
    operation->btnFNCloseCheckExClick();
    ASSERT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    const QString result = Named<QPlainTextEdit>(*operation, "memResult").toPlainText();
    // The result memo prints a fiscal-document number line only after a successful close.
    ASSERT_TRUE(result.contains(QStringLiteral("№ ФД : "))) << result.toStdString();

    const int32_t number = Driver().get_DocumentNumber();
    const std::vector<Tlv::Entry> document = readDocumentTlv(Driver(), number);
    // Tag 1059 is the item structure; its members are parsed again as TLV below.
    const Tlv::Entry *item = findTag(document, 1059);
    ASSERT_NE(item, nullptr);
    const std::vector<Tlv::Entry> members = Tlv::parse(item->value);
    QStringList tags;
    for (const Tlv::Entry &member : members)
        tags << QString::number(member.tag);
    // Every failure below prints the list of item member tags, which shows what the item actually
    // held.
    SCOPED_TRACE(tags.join(QLatin1Char(' ')).toStdString());
    ASSERT_NE(findTag(members, 2108), nullptr);
    EXPECT_EQ(Tlv::number(findTag(members, 2108)->value), 11u);
    ASSERT_NE(findTag(members, 1222), nullptr);
    EXPECT_EQ(Tlv::number(findTag(members, 1222)->value), 64u);
    ASSERT_NE(findTag(members, 1226), nullptr);
    EXPECT_EQ(Tlv::decodeText(findTag(members, 1226)->value), QStringLiteral("7701234567"));
    const Tlv::Entry *agentData = findTag(members, 1223);
    ASSERT_NE(agentData, nullptr);
    int phones = 0;
    // Counts the 1075 members inside the 1223 structure: two phones were entered separated by a
    // comma.
    for (const Tlv::Entry &member : Tlv::parse(agentData->value))
        phones += member.tag == 1075;
    EXPECT_EQ(phones, 2);
    ASSERT_NE(findTag(members, 1224), nullptr);
    EXPECT_NE(findTag(document, 1215), nullptr);

    // Registration, shift opening and the receipt wait for the OFD.
    ofd->btnFNGetInfoExchangeStatusClick();
    const QPlainTextEdit &ofdMemo = Named<QPlainTextEdit>(*ofd, "Memo");
    const QStringList before = queueLines(ofdMemo.toPlainText());
    EXPECT_TRUE(before.join('|').contains(QStringLiteral("Количество сообщений для ОФД")));
    // The raw status byte is printed as 2h while documents are waiting.
    EXPECT_TRUE(ofdMemo.toPlainText().contains(QStringLiteral(": 2h")));
    Driver().FNGetInfoExchangeStatus();
    const int32_t waiting = Driver().get_MessageCount();
    const int32_t first = Driver().get_DocumentNumber();
    // Every document from 1 up to the receipt's number is still waiting, and the first waiting
    // document is number 1.
    ASSERT_EQ(waiting, number);
    ASSERT_EQ(first, 1);

    // Acknowledging two documents returns 2, which moves the head of the queue from document 1 to
    // document 3.
    EXPECT_EQ(device->acknowledgeOfdDocuments(2), 2);
    ofd->btnFNGetInfoExchangeStatusClick();
    const QString after = ofdMemo.toPlainText();
    EXPECT_NE(queueLines(after), before);
    Driver().FNGetInfoExchangeStatus();
    EXPECT_EQ(Driver().get_MessageCount(), waiting - 2);
    EXPECT_EQ(Driver().get_DocumentNumber(), 3);

    auto &documentNumber = Named<QLineEdit>(*ofd, "edtDocumentNumber");
    // Document 2 was acknowledged, so its ticket is shown.
    documentNumber.setText(QStringLiteral("2"));
    ofd->btnFNGetOFDTicketByDocNumberClick();
    EXPECT_TRUE(ofdMemo.toPlainText().contains(QStringLiteral("Квитанция")));
    // The receipt has not been acknowledged, so the ticket lookup prints no document-number line.
    documentNumber.setText(QString::number(number));
    ofd->btnFNGetOFDTicketByDocNumberClick();
    EXPECT_FALSE(ofdMemo.toPlainText().contains(QStringLiteral("Номер ФД"))) << "no ticket yet for the receipt";

    // The device acknowledges only what is still waiting: a request for 100 returns waiting - 2.
    EXPECT_EQ(device->acknowledgeOfdDocuments(100), waiting - 2);
    ofd->btnFNGetUnconfirmedDocCountClick();
    EXPECT_TRUE(ofdMemo.toPlainText().trimmed().endsWith(QStringLiteral(": 0")));

    TfmNonClearableSumm totals;
    totals.btnFNGetNonClearableSummClick();
    // The sales total shows the item's 100, not the 150 entered as Summ1.
    EXPECT_TRUE(Named<QPlainTextEdit>(totals, "Memo").toPlainText().startsWith(QStringLiteral("Приход: 100")));
}

TEST_F(FNReceiptPage, OFDReportIsSavedToTheFileChosenInTheSaveDialog)
{
    TfmFNOFD ofd;
    Named<QPlainTextEdit>(ofd, "Memo").setPlainText(QStringLiteral("Квитанция\nНомер ФД"));
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("report.txt"));
    // An empty answer stands for a cancelled dialog, after which no file may exist.
    prompts.answerFile(QString());
    Click(ofd, "btnSaveAs");
    EXPECT_FALSE(QFile::exists(fileName)) << "a cancelled dialog writes nothing";

    prompts.answerFile(fileName);
    Click(ofd, "btnSaveAs");
    QFile saved(fileName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The memo text is written as UTF-8 with a newline after its last line.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), QStringLiteral("Квитанция\nНомер ФД\n"));
    // Both clicks showed a dialog, the cancelled one included; the last was a save dialog offering
    // *.txt.
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_EQ(prompts.shown().last().kind, TPromptKind::SaveFile);
    EXPECT_TRUE(prompts.shown().last().filter.contains(QStringLiteral("*.txt")));
    EXPECT_TRUE(prompts.errors().isEmpty());
}
