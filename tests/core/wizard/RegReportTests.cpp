/*
 * Tests BuildRegReport, which writes a registration summary into a TSlip, together with
 * RegDateTimeText and ClearRegParams. firstRegistration starts from a cleared TRegParams and fills
 * what the summary prints. summaryLines lays the report out 80 wide, and pair builds one expected
 * label/value line. The tests compare whole line lists, check which optional lines appear per kind
 * of registration, and check the right-aligned result block on a 32-column receipt.
 */
#include "core/wizard/RegReport.h"

#include "core/wizard/slip.h"
#include "core/wizard/untRegParams.h"

#include <gtest/gtest.h>

namespace {

TRegParams firstRegistration()
{
    TRegParams params;
    // Clearing first puts 255 or empty placeholders into every field not set below.
    ClearRegParams(params);
    params.FirstTime = true;
    params.RNM = QStringLiteral("0000000001019288");
    params.KKTSerial = QStringLiteral("00106304567890");
    params.FNSerial = QStringLiteral("9999078900001234");
    params.User = QStringLiteral("ООО Ромашка");
    params.INN = QStringLiteral("7707083893");
    params.Cashier = QStringLiteral("Кассир Иванов");
    params.Address = QStringLiteral("Москва");
    params.PayPlace = QStringLiteral("Магазин");
    params.SenderEmail = QStringLiteral("kkt@example.ru");
    params.TaxOfficeURL = QStringLiteral("www.nalog.gov.ru");
    params.FFD = 2;
    params.OFDName = QStringLiteral("ОФД");
    params.OFDINN = QStringLiteral("7830002293");
    params.OFDServer = QStringLiteral("ofd.example.ru");
    params.OFDPort = 7777;
    // ClearRegParams leaves TaxSystem at 255, with all eight bits set. It is zeroed so that
    // AddTaxSystem leaves just the OSN and PSN lines, and WorkMode is zeroed for the same reason.
    params.TaxSystem = 0;
    params.AddTaxSystem(tsOSN);
    params.AddTaxSystem(tsPSN);
    params.WorkMode = 0;
    params.AddWorkMode(wmAutomatic);
    params.AutomatNumber = QStringLiteral("12");
    params.WorkModeEx = 1u << wmxMarking;
    // Agent 0 prints " Нет" under the agent heading.
    params.Agent = 0;
    return params;
}

QStringList summaryLines(const TRegParams &params)
{
    // No pair line wraps at 80 columns. The second width of 24 matches the width pair pads labels
    // to.
    TSlip slip(80);
    slip.SetWidth2(24);
    BuildRegReport(slip, params, false);
    return slip.Lines();
}

QString pair(const QString &label, const QString &value)
{
    // For example, "Порт ОФД:" is padded to 24 columns and then followed by ": 7777".
    return label.leftJustified(24) + QStringLiteral(": ") + value;
}

bool hasLineStarting(const QStringList &lines, const QString &start)
{
    return std::any_of(lines.begin(), lines.end(), [&start](const QString &line) { return line.startsWith(start); });
}

} // namespace

TEST(RegReport, SummaryOfAFirstRegistration)
{
    const QStringList expected = {
        pair(QStringLiteral("РНМ ККТ:"), QStringLiteral("0000000001019288")),
        pair(QStringLiteral("ЗН ККТ:"), QStringLiteral("00106304567890")),
        pair(QStringLiteral("ЗН ФН:"), QStringLiteral("9999078900001234")),
        pair(QStringLiteral("Пользователь:"), QStringLiteral("ООО Ромашка")),
        pair(QStringLiteral("ИНН пользователя:"), QStringLiteral("7707083893")),
        pair(QStringLiteral("Кассир:"), QStringLiteral("Кассир Иванов")),
        pair(QStringLiteral("Адрес расчета:"), QStringLiteral("Москва")),
        pair(QStringLiteral("Место расчета:"), QStringLiteral("Магазин")),
        pair(QStringLiteral("E-mail отправит.:"), QStringLiteral("kkt@example.ru")),
        pair(QStringLiteral("Сайт налог. органа:"), QStringLiteral("www.nalog.gov.ru")),
        pair(QStringLiteral("Версия ФФД:"), QStringLiteral("ФФД 1.05")),
        pair(QStringLiteral("Имя ОФД:"), QStringLiteral("ОФД")),
        pair(QStringLiteral("ИНН ОФД:"), QStringLiteral("7830002293")),
        pair(QStringLiteral("Сервер ОФД:"), QStringLiteral("ofd.example.ru")),
        pair(QStringLiteral("Порт ОФД:"), QStringLiteral("7777")),
        QStringLiteral("Системы налогообложения"),
        QStringLiteral(" [ОСН]"),
        QStringLiteral(" [ПСН]"),
        QStringLiteral("Режим работы"),
        QStringLiteral(" [Автоматический режим]"),
        pair(QStringLiteral(" Номер автомата"), QStringLiteral("12")),
        QStringLiteral(" [Торговля маркированными товарами]"),
        QStringLiteral("Признак агента"),
        QStringLiteral(" Нет"),
    };
    EXPECT_EQ(summaryLines(firstRegistration()), expected);
}

TEST(RegReport, OptionalLinesByKindOfRegistration)
{
    // The reason line shows only on a re-registration at FFD 2. The numbered extended reasons show
    // from FFD 3 on, for a re-registration or a new FN. Cashier INN and OFD site lines show only
    // in the last case, the only one where they are non-empty. The marking server port shows only
    // at FFD 4.
    const struct {
        const char *name;
        bool firstTime, newFN;
        int ffd;
        QString cashierINN, ofdUrl;
        bool reasonLine, extendedReasons, cashierINNLine, ofdUrlLine, markingServer;
    } cases[] = {
        {"first registration", true, false, 3, {}, {}, false, false, false, false, false},
        {"re-registration FFD 1.05", false, false, 2, {}, {}, true, false, false, false, false},
        {"re-registration FFD 1.1", false, false, 3, {}, {}, true, true, false, false, false},
        {"new FN, FFD 1.2", false, true, 4, QStringLiteral("500100732259"), QStringLiteral("ofd.ru"), false, true, true,
         true, true},
    };
    for (const auto &c : cases) {
        TRegParams params = firstRegistration();
        params.FirstTime = c.firstTime;
        params.NewFN = c.newFN;
        params.FFD = c.ffd;
        // Every case sets the same reason code and bits 21 and 31, so only the kind of
        // registration decides which lines show.
        params.ReasonCode = 3;
        params.ReasonCodesEx = (1u << 21) | (1u << 31);
        params.CashierINN = c.cashierINN;
        params.OFDUrl = c.ofdUrl;
        const QStringList lines = summaryLines(params);
        EXPECT_EQ(lines.contains(pair(QStringLiteral("Причина перерегистр.:"), QStringLiteral("Изменение реквизитов"))),
                  c.reasonLine)
            << c.name;
        EXPECT_EQ(lines.contains(QStringLiteral("  21 [Изменение версии ФФД]")), c.extendedReasons) << c.name;
        EXPECT_EQ(lines.contains(QStringLiteral("  31 [Иные причины]")), c.extendedReasons) << c.name;
        EXPECT_EQ(hasLineStarting(lines, QStringLiteral("ИНН кассира:")), c.cashierINNLine) << c.name;
        EXPECT_EQ(hasLineStarting(lines, QStringLiteral("Сайт ОФД:")), c.ofdUrlLine) << c.name;
        EXPECT_EQ(lines.contains(pair(QStringLiteral("Порт КМ:"), QStringLiteral("0"))), c.markingServer) << c.name;
    }
}

TEST(RegReport, ResultBlockOnAReceipt)
{
    TRegParams params = firstRegistration();
    params.DateTime = QDateTime(QDate(2026, 12, 1), QTime(10, 5, 7));
    params.DocNumber = 1;
    params.FiscalSign = QStringLiteral("1234567890");
    TSlip slip(32);
    slip.SetRightAligned(true);
    BuildRegReport(slip, params, true);
    const QStringList lines = slip.Lines();
    ASSERT_GE(lines.size(), 4);
    // The 19-character title starts after 6 blanks: half of the 13 spare columns, rounded down.
    EXPECT_EQ(lines[0], QStringLiteral("      ОТЧЕТ О РЕГИСТРАЦИИ"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Дата, Время:"))) << lines[1].toStdString();
    // Right alignment fills the line to exactly 32 columns: 9 label characters, 22 blanks and one
    // digit. The fiscal sign line is 4 + 18 + 10.
    EXPECT_EQ(lines[2], QStringLiteral("Номер ФД:") + QString(22, u' ') + QStringLiteral("1"));
    EXPECT_EQ(lines[3], QStringLiteral("ФПД:") + QString(18, u' ') + QStringLiteral("1234567890"));
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 32) << line.toStdString();
}

TEST(RegReport, DateTimeInTheLocaleFormats)
{
    const QDateTime dateTime(QDate(2026, 12, 1), QTime(10, 5, 7));
    // The Russian locale gives the day first with dots, then a 24-hour time with seconds.
    EXPECT_EQ(RegDateTimeText(dateTime, QLocale(QLocale::Russian, QLocale::Russia)), QStringLiteral("01.12.2026 10:05:07"));
}

TEST(RegParams, ClearKeepsFlagsAndResults)
{
    TRegParams params = firstRegistration();
    params.NewFN = true;
    params.ReasonCodesEx = 5;
    params.ServerKM = QStringLiteral("km.example.ru");
    params.DocNumber = 3;
    // Clearing resets the entered data but keeps the two registration flags, the extended reasons,
    // the marking server and the document number.
    ClearRegParams(params);
    EXPECT_TRUE(params.FirstTime);
    EXPECT_TRUE(params.NewFN);
    EXPECT_EQ(params.ReasonCodesEx, 5u);
    EXPECT_EQ(params.ServerKM, QStringLiteral("km.example.ru"));
    EXPECT_EQ(params.DocNumber, 3);
    EXPECT_TRUE(params.INN.isEmpty());
    EXPECT_TRUE(params.OFDServer.isEmpty());
    // Byte-sized codes clear to 255, for which GetReasonName and GetFFDName return an empty name.
    // The port clears to 0.
    EXPECT_EQ(params.TaxSystem, 255);
    EXPECT_EQ(params.WorkModeEx, 255);
    EXPECT_EQ(params.FFD, 255);
    EXPECT_EQ(params.ReasonCode, 255);
    EXPECT_EQ(params.OFDPort, 0);
}
