/*
 * Tests the checks and conversions behind the registration wizard's input pages. These cover time
 * comparison and the status view, serial extraction, the FFD choice, INN and RNM, user parameters,
 * OFD parameters and work mode. Validators report a failure by throwing Exception with a message;
 * raised turns that into a string, so each table row compares an expected text, empty for a pass.
 * Validators that question the user take a QuestionAsker, which answer builds to give a fixed
 * reply and optionally record every question. Store functions copy the checked input into
 * TRegParams.
 */
#include "core/wizard/FFDChoice.h"
#include "core/wizard/INNInput.h"
#include "core/wizard/KKTStatusCheck.h"
#include "core/wizard/OFDParamsInput.h"
#include "core/wizard/SerialNumber.h"
#include "core/wizard/UserParamsInput.h"
#include "core/wizard/WorkModeInput.h"

#include "core/wizard/untRegParams.h"
#include "driver/Exceptions.h"

#include <gtest/gtest.h>

using namespace wizard;

namespace {

// Runs a check and gives the text it raised; empty when it passed.
template <class Check>
QString raised(Check check)
{
    // Only Exception is caught, so any other thrown type escapes and fails the test.
    try {
        check();
    } catch (const Exception &error) {
        return error.message();
    }
    return {};
}

QuestionAsker answer(bool ok, QStringList *asked = nullptr)
{
    // Records the question text when a list is given, then gives the same reply to every question.
    return [ok, asked](const TPrompt &question) {
        if (asked)
            *asked << question.text;
        return ok;
    };
}

// Fixed reference time that every difference below is measured from.
const QDateTime Base(QDate(2026, 12, 1), QTime(10, 0));

} // namespace

TEST(StatusCheck, TimeDifferenceText)
{
    // Under one second either way, the times agree. Otherwise whole minutes and seconds are shown,
    // with milliseconds and the sign dropped, and a lone seconds value gets a leading space. So
    // -125000 ms reads as 2 min 5 s, and 3600500 ms reads as 60 min 0 s.
    const struct {
        qint64 msecs;
        const char *text;
        bool agree;
    } cases[] = {{0, "время совпадает", true},     {999, "время совпадает", true},    {-999, "время совпадает", true},
                 {45000, " 45 сек.", false},      {59000, " 59 сек.", false},        {60000, "1 мин. 0 сек.", false},
                 {-125000, "2 мин. 5 сек.", false}, {3600500, "60 мин. 0 сек.", false}};
    for (const auto &c : cases) {
        EXPECT_EQ(TimeDiffText(Base, Base.addMSecs(c.msecs)), QString::fromUtf8(c.text)) << c.msecs;
        EXPECT_EQ(TimesAgree(Base, Base.addMSecs(c.msecs)), c.agree) << c.msecs;
    }
}

TEST(StatusCheck, ViewFollowsShiftAndQueue)
{
    // The fields are a time, whether the shift is closed and the count of unsent OFD messages. An
    // open shift blocks going on and offers only closing the shift.
    const TKKTStatusView open = KKTStatusView({Base, false, 0});
    EXPECT_EQ(open.Text, QStringLiteral("Внимание! Смена не закрыта.\r\nПродолжение невозможно"));
    EXPECT_TRUE(open.Warning && open.CloseSessionEnabled);
    EXPECT_FALSE(open.NextEnabled || open.SkipVisible);

    // A closed shift with queued messages shows their count and allows refreshing or skipping, but
    // not going on.
    const TKKTStatusView waiting = KKTStatusView({Base, true, 3});
    EXPECT_EQ(waiting.Text, QStringLiteral("Внимание! Есть неотправленные сообщения для ОФД (3 шт.)\r\nПродолжение невозможно"));
    EXPECT_TRUE(waiting.Warning && waiting.SkipVisible && waiting.RefreshEnabled);
    EXPECT_FALSE(waiting.NextEnabled || waiting.CloseSessionEnabled);

    const TKKTStatusView ready = KKTStatusView({Base, true, 0});
    EXPECT_EQ(ready.Text, QStringLiteral("Смена закрыта. Все сообщения отправлены в ОФД.\r\nНажмите \"Далее\" для продолжения"));
    EXPECT_TRUE(ready.NextEnabled);
    EXPECT_FALSE(ready.Warning || ready.SkipVisible || ready.RefreshEnabled);
}

TEST(SerialNumberInput, ZeroSerialsAndScannedLines)
{
    // Empty and all-zero serials count as zero, while any nonzero digit makes a real serial.
    EXPECT_TRUE(IsZeroSerial(QString()));
    EXPECT_TRUE(IsZeroSerial(QStringLiteral("0000000000")));
    EXPECT_FALSE(IsZeroSerial(QStringLiteral("0000000000012345")));

    // With three or more ';' fields the third is taken, even after an empty field, and quoted text
    // keeps its ';' and spaces but loses the quotes. A lone value or two fields come back
    // unchanged, and the spaced line gives 77.
    const struct {
        const char *text;
        const char *serial;
    } cases[] = {{"A;B;0012345;D", "0012345"},
                 {"0012345", "0012345"},
                 {"A;0012345", "A;0012345"},
                 {"A B 77 C", "77"},
                 {"\"x;y\";B;\"5 6\"", "5 6"},
                 {"A;;C", "C"},
                 {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(ExtractSerial(QString::fromUtf8(c.text)), QString::fromUtf8(c.serial)) << c.text;
}

TEST(FFDInput, ChoicesAndFirmwareWarning)
{
    // Code 2 selects item 0 and code 4 item 1, and any other code falls back to item 0.
    EXPECT_EQ(FFDChoiceIndex(2), 0);
    EXPECT_EQ(FFDChoiceIndex(4), 1);
    EXPECT_EQ(FFDChoiceIndex(3), 0) << "an unknown code selects the first";

    // A warning needs model 19, the old layout and code 4 together, and even then only versions
    // A.1 and C.5 warn here, while C.3, C.4, D.7 and E.3 do not.
    const struct {
        int32_t model;
        bool newLayout;
        const char *version;
        int32_t code;
        bool warn;
    } cases[] = {{19, false, "A.1", 4, true},  {19, false, "A.1", 2, false}, {152, false, "A.1", 4, false},
                 {19, true, "A.1", 4, false},  {19, false, "D.7", 4, false}, {19, false, "C.3", 4, false},
                 {19, false, "C.4", 4, false}, {19, false, "E.3", 4, false}, {19, false, "C.5", 4, true}};
    for (const auto &c : cases)
        EXPECT_EQ(FirmwareMayLackFFD12(c.model, c.newLayout, QString::fromLatin1(c.version), c.code), c.warn)
            << c.model << ' ' << c.version << ' ' << c.code;
}

TEST(INNInputChecks, INNAndRNM)
{
    // Both a 10-digit and a 12-digit INN pass. A changed last digit, a wrong length or a letter
    // all give the same message, and an empty RNM has its own message.
    const struct {
        const char *inn;
        const char *rnm;
        const char *error;
    } cases[] = {{"7704211201", "1", ""},
                 {"500100732259", "1", ""},
                 {"7704211202", "1", "Введен некорректный ИНН!"},
                 {"77012345", "1", "Введен некорректный ИНН!"},
                 {"77012345A7", "1", "Введен некорректный ИНН!"},
                 {"7704211201", "", "Введите РНМ!"}};
    for (const auto &c : cases)
        EXPECT_EQ(raised([&] { ValidateINNInput({QString::fromUtf8(c.inn), QString::fromUtf8(c.rnm)}); }),
                  QString::fromUtf8(c.error))
            << c.inn;
}

TEST(UserParamsChecks, RequiredFieldsEmailAndCashierINN)
{
    // A complete input with an empty cashier INN, which passes; each row changes one copy of it.
    const TUserParamsInput full{QStringLiteral("ООО Ромашка"), QStringLiteral("Иванов"), QStringLiteral("Москва"),
                                QStringLiteral("Магазин"),     QStringLiteral("a@b.ru"), QString()};
    // An empty payment place is put to the user, and only a no makes it an error; an empty address
    // fails only while the payment place is set. The sender e-mail is required at FFD 4 but not at
    // 1 and needs text on both sides of @, and a cashier INN is checked only when one is given.
    const struct {
        void (*change)(TUserParamsInput &);
        int32_t ffd;
        bool answer;
        const char *error;
    } cases[] = {
        {[](TUserParamsInput &) {}, 4, true, ""},
        {[](TUserParamsInput &i) { i.User.clear(); }, 4, true, "Введите значение \"Наименование организации\"!"},
        {[](TUserParamsInput &i) { i.Cashier.clear(); }, 4, true, "Введите значение \"Имя оператора\"!"},
        {[](TUserParamsInput &i) { i.Address.clear(); }, 4, true, "Введите значение \"Адрес организации\"!"},
        {[](TUserParamsInput &i) { i.Address.clear(); i.PayPlace.clear(); }, 4, true, ""},
        {[](TUserParamsInput &i) { i.PayPlace.clear(); }, 4, true, ""},
        {[](TUserParamsInput &i) { i.PayPlace.clear(); }, 4, false, "Введите значение \"Место расчетов\"!"},
        {[](TUserParamsInput &i) { i.SenderEmail.clear(); }, 4, true, "Введите значение \"E-mail отправителя\"!"},
        {[](TUserParamsInput &i) { i.SenderEmail.clear(); }, 1, true, ""},
        {[](TUserParamsInput &i) { i.SenderEmail = QStringLiteral("@b.ru"); }, 4, true,
         "Введен некорректный E-mail отправителя"},
        {[](TUserParamsInput &i) { i.SenderEmail = QStringLiteral("ab.ru@"); }, 4, true,
         "Введен некорректный E-mail отправителя"},
        {[](TUserParamsInput &i) { i.CashierINN = QStringLiteral("500100732250"); }, 4, true,
         "Введен невалидный \"ИНН кассира\" !"},
        {[](TUserParamsInput &i) { i.CashierINN = QStringLiteral("500100732259"); }, 4, true, ""},
    };
    int row = 0;
    for (const auto &c : cases) {
        TUserParamsInput input = full;
        c.change(input);
        EXPECT_EQ(raised([&] { ValidateUserParams(input, c.ffd, answer(c.answer)); }), QString::fromUtf8(c.error))
            << "row " << row++;
    }
}

TEST(OFDParamsChecks, RequiredFieldsTaxSiteAndINN)
{
    // A passing input with an empty marking-code server and port, which FFD 2 does not require.
    const TOFDValues full{QStringLiteral("ofd.example"), QStringLiteral("21101"), QStringLiteral("ОФД"),
                          QStringLiteral("ofd.ru"),      QStringLiteral("7704211201"), QStringLiteral("www.nalog.gov.ru"),
                          QString(),                     QString(),                    QStringLiteral("a@b.ru")};
    // The same parameters in three versions. ffd105 has the OFD table at FFD 2, and ffd12 moves to
    // FFD 4, which adds the marking-code server and port. noOFDTable drops the OFD table, which
    // waives the OFD server and port.
    TRegParams ffd105;
    ffd105.OFDEnabled = true;
    ffd105.FFD = 2;
    TRegParams ffd12 = ffd105;
    ffd12.FFD = 4;
    TRegParams noOFDTable = ffd105;
    noOFDTable.OFDEnabled = false;
    // An unexpected tax office URL is put to the user, and only a no is an error. The OFD INN is
    // trimmed before checking, and a letter in it gives a different message from a wrong digit.
    const struct {
        void (*change)(TOFDValues &);
        const TRegParams *params;
        bool answer;
        const char *error;
    } cases[] = {
        {[](TOFDValues &) {}, &ffd105, true, ""},
        {[](TOFDValues &v) { v.OFDServer.clear(); }, &ffd105, true, "Введите значение \"Сервер ОФД\"!"},
        {[](TOFDValues &v) { v.OFDPort.clear(); }, &ffd105, true, "Введите значение \"Порт сервера ОФД\"!"},
        {[](TOFDValues &v) { v.OFDServer.clear(); v.OFDPort.clear(); }, &noOFDTable, true, ""},
        {[](TOFDValues &v) { v.OFDName.clear(); }, &ffd105, true, "Введите значение \"Имя ОФД\"!"},
        {[](TOFDValues &v) { v.OFDUrl.clear(); }, &ffd105, true, "Введите значение \"URL ОФД\"!"},
        {[](TOFDValues &v) { v.INNOFD.clear(); }, &ffd105, true, "Введите значение \"ИНН ОФД\"!"},
        {[](TOFDValues &v) { v.TaxOfficeURL.clear(); }, &ffd105, true, "Введите значение \"URL налог. органа\"!"},
        {[](TOFDValues &v) { v.TaxOfficeURL = QStringLiteral("nalog.example"); }, &ffd105, false,
         "Исправьте URL налогового органа"},
        {[](TOFDValues &v) { v.TaxOfficeURL = QStringLiteral("nalog.example"); }, &ffd105, true, ""},
        {[](TOFDValues &) {}, &ffd12, true, "Введите значение \"Сервер KM\"!"},
        {[](TOFDValues &v) { v.ServerKM = QStringLiteral("km"); }, &ffd12, true, "Введите значение \"Порт сервера KM\"!"},
        {[](TOFDValues &v) { v.ServerKM = QStringLiteral("km"); v.PortKM = QStringLiteral("2000"); }, &ffd12, true, ""},
        {[](TOFDValues &v) { v.SenderEmail = QStringLiteral("nomail"); }, &ffd105, true,
         "Введен некорректный E-mail отправителя"},
        {[](TOFDValues &v) { v.INNOFD = QStringLiteral("7704211202"); }, &ffd105, true, "ИНН ОФД не валидный!"},
        {[](TOFDValues &v) { v.INNOFD = QStringLiteral("77042112O1"); }, &ffd105, true, "Ошибка в ИНН ОФД"},
        {[](TOFDValues &v) { v.INNOFD = QStringLiteral(" 7704211201 "); }, &ffd105, true, ""},
    };
    int row = 0;
    for (const auto &c : cases) {
        TOFDValues values = full;
        c.change(values);
        EXPECT_EQ(raised([&] { ValidateOFDValues(values, *c.params, answer(c.answer)); }), QString::fromUtf8(c.error))
            << "row " << row++;
    }
}

TEST(OFDParamsChecks, StoringConvertsThePorts)
{
    // Ports are converted from text, and an empty OFD port or a non-numeric marking-code port
    // becomes 0.
    TOFDValues values;
    values.OFDServer = QStringLiteral("s");
    values.PortKM = QStringLiteral("x");
    TRegParams params;
    StoreOFDValues(values, params);
    EXPECT_EQ(params.OFDPort, 0) << "an empty port is 0";
    EXPECT_EQ(params.PortKM, 0) << "a marking-code port that is no number is 0";
    EXPECT_EQ(params.OFDServer, QStringLiteral("s"));

    values.OFDPort = QStringLiteral("21101");
    values.PortKM = QStringLiteral("2000");
    StoreOFDValues(values, params);
    EXPECT_EQ(params.OFDPort, 21101);
    EXPECT_EQ(params.PortKM, 2000);

    // Unlike the marking-code port, a non-empty OFD port that is no number throws EConvertError
    // before anything is stored, so the hand-set server stays.
    values.OFDPort = QStringLiteral("21a");
    params.OFDServer = QStringLiteral("kept");
    EXPECT_THROW(StoreOFDValues(values, params), EConvertError);
    EXPECT_EQ(params.OFDServer, QStringLiteral("kept")) << "nothing is stored on a conversion error";
}

TEST(WorkModeChecks, TaxSystemAndExtendedReasons)
{
    // first is a first-time registration at FFD 4, again is a re-registration at FFD 4, and
    // againFFD105 is a re-registration at FFD 2.
    TRegParams first;
    first.FirstTime = true;
    first.FFD = 4;
    TRegParams again = first;
    again.FirstTime = false;
    TRegParams againFFD105 = again;
    againFFD105.FFD = 2;
    const QString missingReason = QStringLiteral(
        "Внимание!\r\nНе выбрана ни один из расширенных кодов\r\nпричин изменения сведений о ККТ.\r\n"
        "Если причины нет в списке, укажите \"32. Иные причины\"");
    // No tax system at all is an error. On re-registration at FFD 4, a zero reason mask asks for
    // an extended reason, and any set bit satisfies it, here 2097152, which is bit 21. At FFD 2 no
    // extended reason is required.
    const struct {
        uint8_t tax;
        const char *reasons;
        const TRegParams *params;
        QString error;
    } cases[] = {{0, "0", &first, QStringLiteral("Внимание!\r\nВыберите систему налогообложения")},
                 {1 << tsOSN, "0", &first, QString()},
                 {1 << tsPSN, "0", &again, missingReason},
                 {1 << tsPSN, "2097152", &again, QString()},
                 {1 << tsPSN, "0", &againFFD105, QString()}};
    for (const auto &c : cases) {
        TWorkModeInput input;
        input.TaxSystem = c.tax;
        input.ReasonCodesText = QString::fromLatin1(c.reasons);
        EXPECT_EQ(raised([&] { ValidateWorkMode(input, *c.params); }), c.error) << int(c.tax) << c.reasons;
    }
    // Empty reason text cannot be read as a number, so it throws EConvertError instead of giving a
    // message.
    TWorkModeInput empty;
    empty.TaxSystem = 1;
    empty.ReasonCodesText = QString();
    EXPECT_THROW(ValidateWorkMode(empty, again), EConvertError);
}

TEST(WorkModeChecks, OSUModesAndStoredMasks)
{
    // Catering, wholesale or the vending-machine extended mode each require the OSU check. All
    // other work mode bits together, with extended bits 0 to 6, do not.
    const struct {
        uint8_t workMode;
        uint8_t workModeEx;
        bool needs;
    } cases[] = {{0, 0, false},
                 {0xFF & ~((1 << wmCatering) | (1 << wmWholesale)), 0x7F, false},
                 {1 << wmCatering, 0, true},
                 {1 << wmWholesale, 0, true},
                 {0, 1 << wmxVendingMachine, true}};
    for (const auto &c : cases) {
        TWorkModeInput input;
        input.WorkMode = c.workMode;
        input.WorkModeEx = c.workModeEx;
        EXPECT_EQ(NeedsOSUCheck(input), c.needs) << int(c.workMode) << ' ' << int(c.workModeEx);
    }

    TWorkModeInput input;
    input.TaxSystem = (1 << tsOSN) | (1 << tsPSN);
    input.WorkMode = 1 << wmAutomatic;
    input.WorkModeEx = 1 << wmxMarking;
    input.Agent = 1 << agAgent;
    input.AutomatNumber = QStringLiteral("A-17");
    input.ReasonCodeIndex = 1;
    input.ReasonCodesText = QStringLiteral("6442450945"); // bits 0, 31 and 32
    TRegParams params;
    StoreWorkMode(input, params);
    // The tax system mask is stored just as given.
    EXPECT_EQ(params.TaxSystem, 0x21);
    EXPECT_EQ(params.WorkMode, 1 << wmAutomatic);
    EXPECT_EQ(params.WorkModeEx, 1 << wmxMarking);
    EXPECT_EQ(params.Agent, 1 << agAgent);
    EXPECT_EQ(params.AutomatNumber, QStringLiteral("A-17"));
    // Index 1 is stored as reason code 3, so the stored code is not the index itself.
    EXPECT_EQ(params.ReasonCode, 3);
    // 6442450945 = 2^32 + 2^31 + 1, and keeping 32 bits drops bit 32, leaving 2^31 + 1 =
    // 2147483649.
    EXPECT_EQ(params.ReasonCodesEx, 2147483649u) << "kept in 32 bits";
}
