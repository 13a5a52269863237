/*
 * Checks how device status reports turn codes into text: the label helpers, the SKNO status bit
 * list written into a memo report, the padded list lines, and the long and short status reports.
 * The long and short reports are built from a property reader and a capability set. The
 * StatusReport fixture keeps a hash of property values and hands the report functions a lambda
 * over it, so each test sets only the properties it needs and leaves the rest empty. The
 * capabilities decide which blocks appear, and the tests assert on exact lines or on substrings.
 */
#include "core/service/DeviceStatusReport.h"

#include "core/PrinterTypes.h"
#include "driver/TDateTime.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

// One input code and the exact text the helper must return for it.
struct TextCase
{
    int input;
    QString expected;
};

TEST(DeviceStatusReport, PortNumbersNameTheirInterface)
{
    // Only codes 0 to 3 have names; 4, 7 and even -1 all fall back to the unknown-type label.
    const TextCase cases[] = {{0, QStringLiteral("RS-232")},
                              {1, QStringLiteral("USB vCOM")},
                              {2, QStringLiteral("TCP сокет (RNDIS, Ethernet, WI-FI, ppp)")},
                              {3, QStringLiteral("I2C (Основная плата)")},
                              {4, QStringLiteral("неизвестный тип")},
                              {7, QStringLiteral("неизвестный тип")},
                              {-1, QStringLiteral("неизвестный тип")}};
    for (const TextCase &c : cases)
        EXPECT_EQ(PortNumToStr(c.input), c.expected) << c.input;
}

TEST(DeviceStatusReport, KeyUpdateTexts)
{
    // Codes 1 and 13 both give the ordinary update text and 2 and 3 the urgent one, while 0 and 12
    // give an empty string, so the mapping is not a simple range.
    const TextCase statusCases[] = {{0, QString()},
                                    {1, QStringLiteral("Требуется обновление")},
                                    {2, QStringLiteral("Требуется срочное обновление")},
                                    {3, QStringLiteral("Требуется срочное обновление")},
                                    {13, QStringLiteral("Требуется обновление")},
                                    {12, QString()}};
    for (const TextCase &c : statusCases)
        EXPECT_EQ(UpdateKeysStatusToStr(c.input), c.expected) << c.input;

    // Code 0 with status 13 reports three updated keys. Codes 254 and 255 have fixed texts, and
    // other codes such as 2 reuse the fiscal-storage error description.
    EXPECT_EQ(UpdateKeysErrorCodeToStr(0, 13), QStringLiteral("ОБНОВЛЕНО КЛЮЧЕЙ: 3, ОШИБОК НЕТ"));
    EXPECT_EQ(UpdateKeysErrorCodeToStr(254, 13), QStringLiteral("Обновление не производилось, потому что не требуется"));
    EXPECT_EQ(UpdateKeysErrorCodeToStr(255, 0), QStringLiteral("Нет связи с сервером АС ОКП"));
    EXPECT_EQ(UpdateKeysErrorCodeToStr(2, 0), GetFNErrorDescription(2));
    EXPECT_EQ(FMRecordTypeToStr(0), QStringLiteral("Фиск./активиз. ЭКЛЗ"));
    EXPECT_EQ(FMRecordTypeToStr(5), QStringLiteral("Сменный итог"));
}

TEST(DeviceStatusReport, SknoStatusShowsEveryBit)
{
    // The report collects its lines using the status column widths.
    TMemoReport report(StatusMemoWidths);
    AddSKNOStatus(report, 0x0841);
    const QStringList &lines = report.lines();
    // One heading plus twelve bit lines.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("Статус СКНО: 0841h"));
    EXPECT_EQ(lines[1], QStringLiteral("Занят: [да]"));
    EXPECT_EQ(lines[2], QStringLiteral("СКЗИ: [нет]"));
    EXPECT_EQ(lines[7], QStringLiteral("Идентификация прошла успешно: [да]"));
    EXPECT_EQ(lines[8], QStringLiteral("Смена открыта: [нет]"));
    EXPECT_EQ(lines[12], QStringLiteral("СКНО исправно: [да]"));
}

TEST(DeviceStatusReport, ListLinesPadAndUseUpperCaseHex)
{
    // The code is printed as two upper-case hex digits after one leading space, so 0 becomes 00.
    EXPECT_EQ(ErrorDescriptionLine(0, QStringLiteral("Ошибок нет")), QStringLiteral(" 00: Ошибок нет"));
    EXPECT_EQ(ErrorDescriptionLine(0xAB, QStringLiteral("x")), QStringLiteral(" AB: x"));
    const QString flag = ModelParamLine(7, QStringLiteral("Датчик"), QVariant(true));
    // The number is right-aligned in five characters, as "    7" and " 1234" show. In this case 32
    // spaces follow the six-letter name before the colon, and a true value prints as [да].
    EXPECT_EQ(flag, QStringLiteral("    7. Датчик") + QString(44 - 12, QLatin1Char(' ')) + QStringLiteral(": [да]"));
    EXPECT_TRUE(ModelParamLine(1234, QStringLiteral("Ширина"), QVariant(48)).endsWith(QStringLiteral(": 48")));
    EXPECT_TRUE(ModelParamLine(1234, QStringLiteral("Ширина"), QVariant(48)).startsWith(QStringLiteral(" 1234. Ширина ")));
    // The model parameter heading is four lines long.
    EXPECT_EQ(ModelParamsHeading().size(), 4);
}

// The values a status query answered, keyed by property; unanswered properties read as empty.
class StatusReport : public ::testing::Test
{
protected:
    // Looks each property up by its integer value, so a property never set comes back as an
    // invalid QVariant. The lambda captures this and must not outlive the fixture.
    StatusValues reader() const
    {
        return [this](ZelfaProperty p) { return values.value(static_cast<int>(p)); };
    }
    // Setting the same property again replaces the earlier value.
    void set(ZelfaProperty p, const QVariant &v) { values.insert(static_cast<int>(p), v); }
    // Matches text anywhere inside a line, not only whole lines.
    static bool has(const QStringList &lines, const QString &text)
    {
        return std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.contains(text); });
    }

    QHash<int, QVariant> values;
};

TEST_F(StatusReport, FiscalStorageRegisterHasNoFiscalMemoryLines)
{
    set(ZelfaProperty::ECRMode, 4);
    set(ZelfaProperty::ECRModeDescription, QStringLiteral("Закрытая смена"));
    set(ZelfaProperty::PortNumber, 7);
    set(ZelfaProperty::ECRSoftDate, QVariant::fromValue(TDateTime::fromDate(QDate(2025, 3, 1))));
    // Fiscal storage suppresses the fiscal-memory block, and the ravelle flag adds the ASPD and
    // password-lock lines checked at the end.
    TStatusCapabilities caps;
    caps.fiscalStorage = true;
    caps.ravelle = true;
    const QStringList lines = LongStatusReport(reader(), caps);

    // The report opens with an empty line, a space and 40 dashes, and the title. The mode label
    // then stands alone, with its code and description on the next line.
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral(" ") + QString(40, QLatin1Char('-')));
    EXPECT_EQ(lines[2], QStringLiteral(" Запрос состояния:"));
    EXPECT_EQ(lines[4], QStringLiteral(" Режим: "));
    EXPECT_EQ(lines[5], QStringLiteral("  4, Закрытая смена"));
    // Port 7 has no name, so the label falls back to the unknown type. An unset serial number and
    // an unset INN each get their own placeholder text.
    EXPECT_TRUE(lines.contains(QStringLiteral(" Интерфейс подключения     : 7, неизвестный тип")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Заводской номер           : не введен")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" ИНН                       : не задан")));
    // Each text is searched as a substring, so even partial fiscal-memory, EKLZ or SKNO lines
    // would fail.
    for (const char *absent : {"Версия ПО ФП", "Флаги ФП", "ЭКЛЗ", "Количество фискализаций", "Свободных записей",
                               "Повреждены 3", "Тип последней записи", "Статус СКНО"})
        EXPECT_FALSE(has(lines, QString::fromUtf8(absent))) << absent;
    EXPECT_TRUE(has(lines, QStringLiteral("Режим АСПД")));
    EXPECT_TRUE(has(lines, QStringLiteral("Блокировка ККТ по неверному паролю НИ")));
}

TEST_F(StatusReport, LegacyRegisterShowsFiscalMemoryRavelleAndSkno)
{
    set(ZelfaProperty::FMFlags, 0x51);
    set(ZelfaProperty::ECRFlags, 0x02B3);
    set(ZelfaProperty::EKLZIsPresent, true);
    set(ZelfaProperty::LastFMRecordType, 0);
    set(ZelfaProperty::SKNOStatus, 0x0800);
    TStatusCapabilities caps;
    caps.fiscalStorage = false;
    caps.ravelle = true;
    caps.skno = true;
    const QStringList lines = LongStatusReport(reader(), caps);

    // Flags print in hex with an h suffix and then in decimal: 0x02B3 is 691 and 0x51 is 81.
    EXPECT_TRUE(lines.contains(QStringLiteral(" Флаги кассовой техники    : 02B3h, 691")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Флаги ФП                  : 51h, 81")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" ЭКЛЗ есть                        : [да]")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Тип последней записи ФП   : Фиск./активиз. ЭКЛЗ")));
    for (const char *present : {"Версия ПО ФП", "Количество фискализаций", "Осталось фискализаций",
                                "Свободных записей в ФП", "ФП1 есть", "Повреждена запись фискализации"})
        EXPECT_TRUE(has(lines, QString::fromUtf8(present))) << present;
    // With skno on, the SKNO block closes the report; 0x0800 sets only bit 11, which is reported
    // on the block's last line.
    EXPECT_EQ(lines.constLast(), QStringLiteral("СКНО исправно: [да]"));
}

TEST_F(StatusReport, ShortStatusShowsKeyUpdateOnlyForItsModel)
{
    set(ZelfaProperty::UpdateKeysResultCode, 0);
    set(ZelfaProperty::UpdateKeysStatus, 13);
    set(ZelfaProperty::BatteryVoltage, 3.1);
    // The model id decides whether the key-update lines appear, and lastPrintResult, left off
    // here, decides the last-print line.
    TStatusCapabilities caps;
    caps.modelId = KeyUpdateModelId;
    QStringList lines = ShortStatusReport(reader(), caps);
    EXPECT_EQ(lines[5], QStringLiteral(" 0, "));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Код ошибки при обновлении ключей: 0, ОБНОВЛЕНО КЛЮЧЕЙ: 3, ОШИБОК НЕТ")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Статус обновления ключей  : 13, Требуется обновление")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Кол-во обновленных ключей : 3")));
    EXPECT_FALSE(has(lines, QStringLiteral("Результат последней печати")));

    // Any other model, here 45, drops every line that mentions keys. The report still ends with
    // the 40-dash rule.
    caps.modelId = 45;
    caps.lastPrintResult = true;
    lines = ShortStatusReport(reader(), caps);
    EXPECT_FALSE(has(lines, QStringLiteral("ключей")));
    EXPECT_TRUE(has(lines, QStringLiteral("Результат последней печати")));
    EXPECT_EQ(lines.constLast(), QStringLiteral(" ") + QString(40, QLatin1Char('-')));
}

} // namespace
