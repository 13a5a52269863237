/*
 * Registers and re-registers the cash register through the driver, reads back the registrations
 * stored in the fiscal storage, and provides the lists and prompts the registration page shows. A
 * build first checks the INN length, then puts the registration data into driver properties and
 * device tables. It then runs the driver's build command with the timeout raised by TTimeoutGuard
 * and checks the result. On success it appends the new document number and fiscal sign to the
 * report. The read-back path queries the last registration or one by number, copies the driver
 * properties into TFiscalizationResult, and AddFiscalizationReport formats that struct.
 */
#include "core/fiscal_storage/FNRegistration.h"

#include "core/fiscal_storage/RegistrationReasonCodes.h"
#include "core/LangUtils.h"
#include "core/untUtil.h"
#include "driver/DeviceTableNumbers.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Gives this file a tr() in the FNRegistration context, matching the context under which TimeZones
// marks its strings.
class RegistrationTexts final
{
    Q_DECLARE_TR_FUNCTIONS(FNRegistration)
};

// Device tables and fields the registration writes.
namespace Field {
constexpr int32_t FFDVersion = 17;
constexpr int32_t TimeZone = 66;
constexpr int32_t OFDINN = 12;
constexpr int32_t WorkModeEx = 21;
constexpr int32_t ReasonCodeEx = 22;
}

void putRegistrationData(TDriver &driver, const TRegistrationInput &input)
{
    // Tax type and work mode arrive as page text and are converted by StrToInt. The registration
    // number is trimmed so surrounding blanks don't reach the device.
    driver.put_INN(input.INN);
    driver.put_KKTRegistrationNumber(input.KKTRegistrationNumber.trimmed());
    driver.put_TaxType(StrToInt(input.TaxType));
    driver.put_WorkMode(StrToInt(input.WorkMode));
}

void writeAutomatNumber(TDriver &driver, const TRegistrationInput &input)
{
    // Runs only in automatic mode. The model parameter gives the number of the table holding the
    // automat number, and the number is written to row 1, field 1 of that table. Each driver
    // call's result passes through TDriver::Check before the next step.
    if (!input.AutomaticMode)
        return;
    driver.put_ModelParamNumber(TableModelParameter::Automat);
    TDriver::Check(driver.ReadModelParamValue());
    driver.put_TableNumber(driver.get_ModelParamValue().toInt());
    driver.put_RowNumber(1);
    driver.put_FieldNumber(1);
    driver.put_ValueOfFieldString(input.AutomatNumber);
    TDriver::Check(driver.WriteTable());
}

// The extended modes and, from FFD 1.2 on, the reason-code mask go through the FN table.
void writeFNTableFields(TDriver &driver, const TRegistrationInput &input, int32_t fnTable)
{
    // Models of type 2 skip both writes. Otherwise WorkModeEx always goes to field 21, and field
    // 22 is written only when the regional version field reads above 2.
    if (driver.IsModelType2())
        return;
    driver.WriteTableInt(fnTable, 1, Field::WorkModeEx, input.WorkModeEx);
    // The mask is parsed as 64-bit and then narrowed through uint32 to int32, which keeps the low
    // 32 bits as a bit pattern; for example "4294967295" is written as -1.
    if (driver.ReadTableInt(DeviceTable::Regional, 1, Field::FFDVersion) > 2)
        driver.WriteTableInt(fnTable, 1, Field::ReasonCodeEx,
                             static_cast<int32_t>(static_cast<uint32_t>(StrToInt64(input.ReasonCodeEx))));
}

void addDocumentLines(TMemoReport &report, TDriver &driver)
{
    // Reads the properties the build command just set, so it must follow the successful build.
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Номер ФД")), UnsignedText(driver.get_DocumentNumber()));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Фискальный признак")), UnsignedText(driver.get_FiscalSign()));
}

} // namespace

void CheckINNLength(TINNType innType, const QString &inn)
{
    // Length must match exactly, so an empty INN fails as well. Individuals need 12 characters and
    // organisations 10, and a 12-character INN entered as an organisation raises the 10-character
    // message.
    if (inn.size() == INNMaxLength(innType))
        return;
    throw Exception(innType == TINNType::Individual ? RegistrationTexts::tr("Длина ИНН должна быть 12 символов")
                                                    : RegistrationTexts::tr("Длина ИНН должна быть 10 символов"));
}

int INNMaxLength(TINNType innType)
{
    return innType == TINNType::Individual ? 12 : 10;
}

// Saves the current Timeout and raises it to 10000 only when it is lower; a higher value is left
// as it is.
TTimeoutGuard::TTimeoutGuard(TDriver &driver)
    : FDriver(driver), FSaved(driver.get_Timeout())
{
    if (FSaved < MinimumTimeout)
        FDriver.put_Timeout(MinimumTimeout);
}

TTimeoutGuard::~TTimeoutGuard()
{
    // The saved value is written back even when the constructor did not change it. The catch keeps
    // the destructor from throwing, because an exception leaving a destructor would call
    // std::terminate.
    try {
        FDriver.put_Timeout(FSaved);
    } catch (...) {
        // A control that refuses the write has already reported its failure to the handler.
    }
}

void BuildRegistrationReport(TDriver &driver, const TRegistrationInput &input, TMemoReport &report)
{
    // The INN is checked before anything is written, so a wrong length leaves the device
    // untouched.
    CheckINNLength(input.INNType, input.INN);
    // The time zone is written only when one is chosen. The device value is the list position plus
    // one, so position 1 (the Moscow zone) writes 2.
    if (input.TimeZone >= 0)
        driver.WriteTableInt(DeviceTable::Regional, 1, Field::TimeZone, input.TimeZone + 1);
    report.AddMemoLine(RegistrationTexts::tr("Сформировать отчет о регистрации ККТ"));
    report.AddSeparator();
    putRegistrationData(driver, input);
    writeAutomatNumber(driver, input);
    // Needs the tables and the driver properties in place before the build command below reads
    // them.
    writeFNTableFields(driver, input, driver.FSTableNumber());
    int32_t result = 0;
    {
        // The guard covers only the build call and result holds its answer, so the Timeout is
        // restored before Check runs, whatever Check does with a failure.
        const TTimeoutGuard timeout(driver);
        result = driver.FNBuildRegistrationReport();
    }
    // The document lines are added only after the result has passed this check.
    TDriver::Check(result);
    addDocumentLines(report, driver);
}

void BuildReregistrationReport(TDriver &driver, const TRegistrationInput &input, TMemoReport &report)
{
    CheckINNLength(input.INNType, input.INN);
    report.AddMemoLine(RegistrationTexts::tr("Сформировать отчет о перерегистрации"));
    report.AddSeparator();
    // The device code is the list position plus one, so position 0 is sent as 1.
    driver.put_RegistrationReasonCode(input.ReasonCode + 1);
    putRegistrationData(driver, input);
    writeAutomatNumber(driver, input);
    // The model's own FN table, as for the registration (a fixed 18 would hit another table on some models).
    writeFNTableFields(driver, input, driver.FSTableNumber());
    int32_t result = 0;
    {
        const TTimeoutGuard timeout(driver);
        result = driver.FNBuildReregistrationReport();
    }
    TDriver::Check(result);
    addDocumentLines(report, driver);
}

QString OSUQuestionText(int32_t queryResult, int32_t osuStatus)
{
    // These two query results take precedence over osuStatus and produce the firmware question.
    if (queryResult == 55 || queryResult == 51)
        return RegistrationTexts::tr("Текущая прошивка ККТ \r\nне поддерживает следующие параметры: \r\n ККТ в обществ. питании,\r\n"
                  " Опт. торговля с организациями и ИП,\r\n ККТ с торговым автоматом.\r\nПродолжить в любом случае?");
    // Status 255 is the code OSUSupportStatusToStr words as the fiscal storage not supporting OSU.
    // Any other combination gives an empty string, which means no question is needed.
    if (osuStatus == 255)
        return RegistrationTexts::tr("ФН не поддерживает ОСУ.\r\nСледующие параметры не поддерживаются:\r\n ККТ в обществ. питании,\r\n"
                  " Опт. торговля с организациями и ИП,\r\n ККТ с торговым автоматом.\r\nПродолжить в любом случае?");
    return {};
}

namespace {

// Holds untranslated source strings; translation happens when TimeZoneCaptions or TimeZoneHint
// reads them.
struct TTimeZone
{
    const char *Caption;
    const char *Hint;
};

// A zone's array index is its list position, and BuildRegistrationReport writes that position plus
// one to the device.
const TTimeZone TimeZones[] = {
    {QT_TRANSLATE_NOOP("FNRegistration", "1-я часовая зона (МСК-1, UTC+2)"),
     QT_TRANSLATE_NOOP("FNRegistration", "1-я часовая зона (МСК-1, московское время минус 1 час, UTC+2):\r\n"
                                         "Калининградская область")},
    {QT_TRANSLATE_NOOP("FNRegistration", "2-я часовая зона (МСК, UTC+3)"),
     QT_TRANSLATE_NOOP("FNRegistration",
                       "2-я часовая зона (МСК, московское время, UTC+3):\r\n"
                       "Республика Адыгея (Адыгея), Республика Дагестан, Донецкая Народная Республика, Республика Ингушетия,\r\n"
                       "Кабардино-Балкарская Республика, Республика Калмыкия, Карачаево-Черкесская Республика\r\n"
                       "Республика Карелия, Республика Коми, Республика Крым, Луганская Народная Республика,\r\n"
                       "Республика Марий Эл, Республика Мордовия, Республика Северная Осетия - Алания,\r\n"
                       "Республика Татарстан (Татарстан), Чеченская Республика, Чувашская Республика - Чувашия,\r\n"
                       "Краснодарский край, Ставропольский край, Архангельская область, Белгородская область,\r\n"
                       "Брянская область, Владимирская область, Волгоградская область, Вологодская область,\r\n"
                       "Воронежская область, Запорожская область, Ивановская область, Калужская область,\r\n"
                       "Кировская область, Костромская область, Курская область, Ленинградская область,\r\n"
                       "Липецкая область, Московская область, Мурманская область, Нижегородская область,\r\n"
                       "Новгородская область, Орловская область, Пензенская область, Псковская область,\r\n"
                       "Ростовская область, Рязанская область, Смоленская область, Тамбовская область,\r\n"
                       "Тверская область, Тульская область, Херсонская область, Ярославская область,\r\n"
                       "города федерального значения Москва, Санкт-Петербург, Севастополь и Ненецкий автономный округ")},
    {QT_TRANSLATE_NOOP("FNRegistration", "3-я часовая зона (МСК+1, UTC+4)"),
     QT_TRANSLATE_NOOP("FNRegistration",
                       "3-я часовая зона (МСК+1, московское время плюс 1 час, UTC+4):\r\n"
                       "Удмуртская Республика, Астраханская область, Самарская область, Саратовская область и Ульяновская область")},
    {QT_TRANSLATE_NOOP("FNRegistration", "4-я часовая зона (МСК+2, UTC+5)"),
     QT_TRANSLATE_NOOP("FNRegistration",
                       "4-я часовая зона (МСК+2, московское время плюс 2 часа, UTC+5):\r\n"
                       "Республика Башкортостан, Пермский край, Курганская область,\r\n"
                       "Оренбургская область, Свердловская область, Тюменская область,\r\n"
                       "Челябинская область, Ханты-Мансийский автономный округ - Югра и Ямало-Ненецкий автономный округ")},
    {QT_TRANSLATE_NOOP("FNRegistration", "5-я часовая зона (МСК+3, UTC+6)"),
     QT_TRANSLATE_NOOP("FNRegistration", "5-я часовая зона (МСК+3, московское время плюс 3 часа, UTC+6): Омская область")},
    {QT_TRANSLATE_NOOP("FNRegistration", "6-я часовая зона (МСК+4, UTC+7)"),
     QT_TRANSLATE_NOOP("FNRegistration",
                       "6-я часовая зона (МСК+4, московское время плюс 4 часа, UTC+7):\r\n"
                       "Республика Алтай, Республика Тыва, Республика Хакасия, Алтайский край,\r\n"
                       "Красноярский край, Кемеровская область, Новосибирская область и Томская область")},
    {QT_TRANSLATE_NOOP("FNRegistration", "7-я часовая зона (МСК+5, UTC+8)"),
     QT_TRANSLATE_NOOP("FNRegistration", "7-я часовая зона (МСК+5, московское время плюс 5 часов, UTC+8): "
                                         "Республика Бурятия и Иркутская область")},
    {QT_TRANSLATE_NOOP("FNRegistration", "8-я часовая зона (МСК+6, UTC+9)"),
     QT_TRANSLATE_NOOP("FNRegistration",
                       "8-я часовая зона (МСК+6, московское время плюс 6 часов, UTC+9):\r\n"
                       "Республика Саха (Якутия) (Алданский, Амгинский, Анабарский,\r\n"
                       "Булунский, Верхневилюйский, Вилюйский, Горный, Жиганский национальный эвенкийский,\r\n"
                       "Кобяйский, Ленский, Мегино-Кангаласский, Мирнинский, Намский, Нерюнгринский,\r\n"
                       "Нюрбинский, Олекминский, Оленекский эвенкийский национальный, Сунтарский,\r\n"
                       "Таттинский, Томпонский, Усть-Алданский, Усть-Майский, Хангаласский,\r\n"
                       "Чурапчинский и Эвено-Бытантайский улусы (районы), город республиканского значения Якутск), "
                       "Забайкальский край и Амурская область")},
    {QT_TRANSLATE_NOOP("FNRegistration", "9-я часовая зона (МСК+7, UTC+10)"),
     QT_TRANSLATE_NOOP("FNRegistration",
                       "9-я часовая зона (МСК+7, московское время плюс 7 часов, UTC+10):\r\n"
                       "Республика Саха (Якутия) (Верхоянский, Оймяконский и Усть-Янский улусы (районы),\r\n"
                       "Приморский край, Хабаровский край и Еврейская автономная область")},
    {QT_TRANSLATE_NOOP("FNRegistration", "10-я часовая зона (МСК+8, UTC+11)"),
     QT_TRANSLATE_NOOP("FNRegistration",
                       "10-я часовая зона (МСК+8, московское время плюс 8 часов, UTC+11):\r\n"
                       "Республика Саха (Якутия) (Абыйский, Аллаиховский, Верхнеколымский,\r\n"
                       "Момский, Нижнеколымский и Среднеколымский улусы (районы),\r\n"
                       "Магаданская область, Сахалинская область")},
    {QT_TRANSLATE_NOOP("FNRegistration", "11-я часовая зона (МСК+9, UTC+12)"),
     QT_TRANSLATE_NOOP("FNRegistration", "11-я часовая зона (МСК+9, московское время плюс 9 часов, UTC+12): "
                                         "Камчатский край и Чукотский автономный округ")},
};

} // namespace

QStringList TimeZoneCaptions()
{
    QStringList captions;
    // Captions follow array order, so the caption list lines up with the indexes TimeZoneHint
    // accepts.
    for (const TTimeZone &zone : TimeZones)
        captions << RegistrationTexts::tr(zone.Caption);
    return captions;
}

QString TimeZoneHint(int index)
{
    // Any index outside the table, including -1 for no choice, gets the generic prompt instead of
    // a zone hint.
    if (index < 0 || index >= static_cast<int>(std::size(TimeZones)))
        return RegistrationTexts::tr("Выберите часовой пояс, если необходимо");
    return RegistrationTexts::tr(TimeZones[index].Hint);
}

namespace {

TFiscalizationResult readResultProperties(TDriver &driver)
{
    TFiscalizationResult result;
    // Copies the properties a fiscalization query left in the driver and issues no device command
    // itself.
    result.Data = ReadRegistrationData(driver);
    result.Date = driver.get_Date().toDateTime();
    result.Time = driver.get_Time().toDateTime();
    result.DocumentNumber = driver.get_DocumentNumber();
    result.FiscalSign = driver.get_FiscalSign();
    return result;
}

} // namespace

TFiscalizationResult ReadFiscalizationResult(TDriver &driver)
{
    // The FN table number is looked up before the query; it is needed only for the table fallbacks
    // below.
    const int32_t fnTable = driver.FSTableNumber();
    TDriver::Check(driver.FNGetFiscalizationResult());
    TFiscalizationResult result = readResultProperties(driver);
    // The properties are copied before these table reads run, so the reads can't change the values
    // already captured. On models other than type 2, an empty OFD INN is taken from field 12 of
    // the FN table.
    if (result.Data.INNOFD.isEmpty() && !driver.IsModelType2())
        result.Data.INNOFD = driver.ReadTableStr(fnTable, 1, Field::OFDINN);
    // A zero extended mode is read from field 21 of the FN table, with 0 as the default when the
    // read gives nothing.
    if (result.Data.WorkModeEx == 0 && !driver.IsModelType2())
        result.Data.WorkModeEx = driver.ReadTableDef(fnTable, 1, Field::WorkModeEx, 0);
    return result;
}

TFiscalizationResult ReadFiscalizationResultByNumber(TDriver &driver, int32_t registrationNumber)
{
    // Unlike ReadFiscalizationResult, this path has no table fallbacks and returns the properties
    // exactly as the query set them.
    driver.put_RegistrationNumber(registrationNumber);
    TDriver::Check(driver.FNGetFiscalizationResultByNumber());
    return readResultProperties(driver);
}

void AddFiscalizationReport(TMemoReport &report, const QString &header, const TFiscalizationResult &result)
{
    const TRegistrationData &d = result.Data;
    const auto res = [](const char *text) { return GetRes(text); };
    report.AddMemoLine(header);
    report.AddSeparator();
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "ИНН")), d.INN);
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "ИНН ОФД")), d.INNOFD);
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "Рег. номер ККТ")), d.KKTRegistrationNumber);
    AddTaxSystem(report, d.TaxType);
    // Both mode lists show all 8 bits here, while the document report shows fewer.
    AddWorkMode(report, d.WorkMode, 8);
    AddWorkModeEx(report, d.WorkModeEx, 8);
    const QLocale locale;
    // Date and time are kept as separate QDateTimes, so only the date part of Date and the time
    // part of Time are printed.
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "Дата")), locale.toString(result.Date.date(), QLocale::ShortFormat));
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "Время")), LongTimeText(result.Time.time()));
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "Код причины перерегистрации")),
                   QStringLiteral("%1, %2").arg(d.RegistrationReasonCode).arg(ReasonCodeToStr(d.RegistrationReasonCode)));
    AddRegistrationReasonCodeEx(report, d.RegistrationReasonCodeEx);
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "Номер ФД")), UnsignedText(result.DocumentNumber));
    report.AddLine(res(QT_TRANSLATE_NOOP("TavrixRes", "Фискальный признак")), UnsignedText(result.FiscalSign));
}
