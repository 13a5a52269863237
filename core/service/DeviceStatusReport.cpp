/*
 * Builds the text lines of the device status page's reports from the property values of one query.
 * Each report function wraps the StatusValues callback in a Values reader, writes headings,
 * captioned lines and flags into a TMemoReport sized by StatusMemoWidths, and returns its lines.
 * The mode heading, device flags, fiscal-memory flags and SKNO bits are exported so other pages
 * can reuse them. TStatusCapabilities decides which blocks appear: fiscal-memory blocks only when
 * the register has no fiscal storage, Ravelle and SKNO blocks when flagged, and key-update lines
 * for one model id.
 */
#include "DeviceStatusReport.h"

#include "core/fiscal_storage/FNReports.h"
#include "core/LangUtils.h"
#include "core/PrinterTypes.h"
#include "core/untTypes.h"
#include "core/untUtil.h"
#include "driver/TDateTime.h"

#include <QLocale>

#include <iterator>

namespace {

// One flag line of a report: the caption, the property read as a bool, and whether the row is
// dropped for a register with fiscal storage.
struct FlagRow
{
    // Untranslated source text, passed through GetRes when the row is written.
    const char *caption;
    ZelfaProperty property;
    // When true, addFlags skips the row whenever it is called with fiscalStorage set.
    bool onlyWithoutFiscalStorage;
};

// Rows are written in this order; only the two EKLZ rows are marked, so a register with fiscal
// storage gets the other fourteen.
const FlagRow DeviceFlags[] = {
    {QT_TRANSLATE_NOOP("TavrixRes", "Увеличенная точность количества"), ZelfaProperty::QuantityPointPosition, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Бумага на выходе из накопителя"), ZelfaProperty::PresenterOut, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Бумага на входе в накопитель"), ZelfaProperty::PresenterIn, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "ЭКЛЗ почти заполнена"), ZelfaProperty::IsEKLZOverflow, true},
    {QT_TRANSLATE_NOOP("TavrixRes", "Денежный ящик открыт"), ZelfaProperty::IsDrawerOpen, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Крышка корпуса поднята"), ZelfaProperty::LidPositionSensor, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Рычаг термоголовки чека опущен"), ZelfaProperty::ReceiptRibbonLever, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Рычаг термоголовки журнала опущен"), ZelfaProperty::JournalRibbonLever, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Оптический датчик чека"), ZelfaProperty::ReceiptRibbonOpticalSensor, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Оптический датчик журнала"), ZelfaProperty::JournalRibbonOpticalSensor, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "ЭКЛЗ есть"), ZelfaProperty::EKLZIsPresent, true},
    {QT_TRANSLATE_NOOP("TavrixRes", "2 знака после запятой в цене"), ZelfaProperty::PointPosition, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Нижний датчик ПД"), ZelfaProperty::SlipDocumentIsPresent, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Верхний датчик ПД"), ZelfaProperty::SlipDocumentIsMoving, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Рулон чековой ленты"), ZelfaProperty::ReceiptRibbonIsPresent, false},
    {QT_TRANSLATE_NOOP("TavrixRes", "Рулон контрольной ленты"), ZelfaProperty::JournalRibbonIsPresent, false},
};

// Every row is marked, but AddFiscalMemoryFlags passes fiscalStorage false, so no row is dropped
// here; LongStatusReport writes this table only when the register lacks fiscal storage.
const FlagRow FiscalMemoryFlags[] = {
    {QT_TRANSLATE_NOOP("TavrixRes", "24 часа в ФП кончились"), ZelfaProperty::IsFM24HoursOver, true},
    {QT_TRANSLATE_NOOP("TavrixRes", "Смена в ФП открыта"), ZelfaProperty::IsFMSessionOpen, true},
    {QT_TRANSLATE_NOOP("TavrixRes", "Последняя запись в ФП повреждена"), ZelfaProperty::IsLastFMRecordCorrupted, true},
    {QT_TRANSLATE_NOOP("TavrixRes", "Батарея ФП заряжена более 80 %"), ZelfaProperty::IsBatteryLow, true},
    {QT_TRANSLATE_NOOP("TavrixRes", "Переполнение ФП"), ZelfaProperty::FMOverflow, true},
    {QT_TRANSLATE_NOOP("TavrixRes", "ФП2 есть"), ZelfaProperty::FM2IsPresent, true},
    {QT_TRANSLATE_NOOP("TavrixRes", "ФП1 есть"), ZelfaProperty::FM1IsPresent, true},
};

// The index is the bit number given to GetBitStr: entry 0 describes bit 0, the last of the twelve
// entries bit 11.
const char *const SknoBits[] = {
    QT_TRANSLATE_NOOP("TavrixRes", "Занят"),
    QT_TRANSLATE_NOOP("TavrixRes", "СКЗИ"),
    QT_TRANSLATE_NOOP("TavrixRes", "Соединение с сервером"),
    QT_TRANSLATE_NOOP("TavrixRes", "Запрет обслуживания по окончанию сертификата СКЗИ"),
    QT_TRANSLATE_NOOP("TavrixRes", "Запрет обслуживания по не переданным суточным (сменным) отчетам (Z-отчетам)"),
    QT_TRANSLATE_NOOP("TavrixRes", "Запрет обслуживания по переполнению памяти СКНО"),
    QT_TRANSLATE_NOOP("TavrixRes", "Идентификация прошла успешно"),
    QT_TRANSLATE_NOOP("TavrixRes", "Смена открыта"),
    QT_TRANSLATE_NOOP("TavrixRes", "Не завершена процедура по переданному документу"),
    QT_TRANSLATE_NOOP("TavrixRes", "Наличие в памяти СКНО не переданных документов"),
    QT_TRANSLATE_NOOP("TavrixRes", "Превышен максимальный размер электронного кассового документа"),
    QT_TRANSLATE_NOOP("TavrixRes", "СКНО исправно"),
};

// Reads of one query's answer, typed as the report shows them.
class Values final
{
public:
    // Keeps a reference to the callback, so a Values must not outlive the StatusValues it was
    // built from; every caller here keeps it on its own stack frame.
    explicit Values(const StatusValues &values) : FValues(values) {}
    QVariant raw(ZelfaProperty p) const { return FValues(p); }
    // A value that does not convert to a number reads as 0, as QVariant::toInt gives.
    int integer(ZelfaProperty p) const { return FValues(p).toInt(); }
    bool flag(ZelfaProperty p) const { return FValues(p).toBool(); }
    QString text(ZelfaProperty p) const { return FValues(p).toString(); }
    QString number(ZelfaProperty p) const { return QString::number(integer(p)); }
    QString date(ZelfaProperty p) const { return StatusDateText(FValues(p)); }
    QString time(ZelfaProperty p) const { return StatusTimeText(FValues(p)); }
    // Always two fixed decimals with the system locale's separator, so 12.5 shows as "12.50" or
    // "12,50".
    QString twoDecimals(ZelfaProperty p) const { return QLocale::system().toString(FValues(p).toDouble(), 'f', 2); }

private:
    const StatusValues &FValues;
};

// Pads with leading zeros but never truncates: hex(0x1A, 4) gives "001A", and hex(0x12345, 4)
// gives "12345".
QString hex(uint32_t value, int digits)
{
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// For example (3, "text") gives "3, text"; an empty text leaves "3, ".
QString numberAndText(int number, const QString &text)
{
    return QStringLiteral("%1, %2").arg(number).arg(text);
}

// Walks the half-open range [first, last) and writes each row as a yes/no line.
void addFlags(TMemoReport &report, const Values &v, const FlagRow *first, const FlagRow *last, bool fiscalStorage)
{
    for (const FlagRow *row = first; row != last; ++row)
        if (!(row->onlyWithoutFiscalStorage && fiscalStorage))
            report.AddBool(GetRes(row->caption), v.flag(row->property));
}

} // namespace

// Only the date part of the stored TDateTime is shown, in the system locale's short format.
QString StatusDateText(const QVariant &value)
{
    return QLocale::system().toString(value.value<TDateTime>().date(), QLocale::ShortFormat);
}

QString StatusTimeText(const QVariant &value)
{
    // The long time format without the time zone: the register's clock has none.
    const QLocale locale = QLocale::system();
    // Dropping the zone letter and the space before it turns a format such as "HH:mm:ss t" into
    // "HH:mm:ss".
    const QString format = locale.timeFormat(QLocale::LongFormat).remove(QLatin1Char('t')).trimmed();
    return locale.toString(value.value<TDateTime>().time(), format);
}

// For example (255, 4) gives "00FFh, 255".
QString HexAndDecimal(uint32_t value, int digits)
{
    return QStringLiteral("%1h, %2").arg(hex(value, digits)).arg(value);
}

// The mode line pairs the mode number with the register's own description of it, prefixed by
// indent so the long and short reports can differ in indentation.
void AddModeHeading(TMemoReport &report, const StatusValues &values, const QString &heading, const QString &indent)
{
    const Values v(values);
    report.AddHeading(heading);
    report.AddRaw(TavrixRes::tr(" Режим: "));
    report.AddRaw(indent + numberAndText(v.integer(ZelfaProperty::ECRMode), v.text(ZelfaProperty::ECRModeDescription)));
    report.AddSeparator();
}

// The submode number and its description, for example "3, " followed by the description text.
QString AdvancedModeText(const StatusValues &values)
{
    const Values v(values);
    return numberAndText(v.integer(ZelfaProperty::ECRAdvancedMode), v.text(ZelfaProperty::ECRAdvancedModeDescription));
}

void AddFiscalMemoryFlags(TMemoReport &report, const StatusValues &values)
{
    addFlags(report, Values(values), std::begin(FiscalMemoryFlags), std::end(FiscalMemoryFlags), false);
}

// Codes 0 to 3 have names; any other value, including a negative one, gives the unknown-type text.
QString PortNumToStr(int portNumber)
{
    switch (portNumber) {
    case 0: return TavrixRes::tr("RS-232");
    case 1: return TavrixRes::tr("USB vCOM");
    case 2: return TavrixRes::tr("TCP сокет (RNDIS, Ethernet, WI-FI, ppp)");
    case 3: return TavrixRes::tr("I2C (Основная плата)");
    default: return TavrixRes::tr("неизвестный тип");
    }
}

// Only 0 means a fiscalization or EKLZ activation record; every other value is reported as a shift
// total.
QString FMRecordTypeToStr(int recordType)
{
    return recordType == 0 ? TavrixRes::tr("Фиск./активиз. ЭКЛЗ") : TavrixRes::tr("Сменный итог");
}

// Code 0 reports the number of updated keys, taken from status through GetKeysCount; 254 and 255
// have fixed texts; any other code is described as a fiscal storage error.
QString UpdateKeysErrorCodeToStr(int code, int status)
{
    switch (code) {
    case 0: return TavrixRes::tr("ОБНОВЛЕНО КЛЮЧЕЙ: %1, ОШИБОК НЕТ").arg(GetKeysCount(status));
    case 254: return TavrixRes::tr("Обновление не производилось, потому что не требуется");
    case 255: return TavrixRes::tr("Нет связи с сервером АС ОКП");
    default: return GetFNErrorDescription(code);
    }
}

// Bit 1 is checked first, so status 3 reads as an urgent update; with neither bit set the text is
// empty.
QString UpdateKeysStatusToStr(int status)
{
    if (status & 0x02)
        return TavrixRes::tr("Требуется срочное обновление");
    if (status & 0x01)
        return TavrixRes::tr("Требуется обновление");
    return {};
}

void AddDeviceFlags(TMemoReport &report, const StatusValues &values, bool fiscalStorage, const QString &flagsCaption)
{
    const Values v(values);
    // The cast keeps the bit pattern of a negative value, so the flags print as unsigned hex.
    const auto flags = static_cast<uint32_t>(v.integer(ZelfaProperty::ECRFlags));
    report.AddSeparator();
    // An empty caption selects the default "Флаги кассовой техники"; the value gets four hex
    // digits, e.g. 516 gives "0204h, 516".
    report.AddLine(flagsCaption.isEmpty() ? TavrixRes::tr("Флаги") + QLatin1Char(' ') + TavrixRes::tr("кассовой техники") : flagsCaption,
                   HexAndDecimal(flags, 4));
    report.AddSeparator();
    // fiscalStorage is forwarded so that the EKLZ rows are left out for a register with fiscal
    // storage.
    addFlags(report, v, std::begin(DeviceFlags), std::end(DeviceFlags), fiscalStorage);
}

void AddSKNOStatus(TMemoReport &report, int status)
{
    // The whole status comes first as four hex digits; bits above 11 appear only in this value,
    // since the per-bit lines stop at the end of SknoBits.
    report.AddRaw(TavrixRes::tr("Статус СКНО:") + QStringLiteral(" %1h").arg(hex(static_cast<uint32_t>(status), 4)));
    for (std::size_t bit = 0; bit < std::size(SknoBits); ++bit)
        report.AddRaw(GetRes(SknoBits[bit]) + QStringLiteral(": ") + GetBitStr(static_cast<uint32_t>(status), static_cast<int>(bit)));
}

QStringList LongStatusReport(const StatusValues &values, const TStatusCapabilities &caps)
{
    const Values v(values);
    // fm is true for a register without fiscal storage; it gates the fiscal-memory version,
    // fiscalization count, free-record and flag lines below.
    const bool fm = !caps.fiscalStorage;
    TMemoReport r(StatusMemoWidths);
    AddModeHeading(r, values, TavrixRes::tr(" Запрос состояния:"), QStringLiteral("  "));
    r.AddLine(TavrixRes::tr("Версия ПО"), v.text(ZelfaProperty::ECRSoftVersion));
    r.AddLine(TavrixRes::tr("Сборка ПО"), v.number(ZelfaProperty::ECRBuild));
    r.AddLine(TavrixRes::tr("Дата ПО"), v.date(ZelfaProperty::ECRSoftDate));
    if (fm) {
        r.AddSeparator();
        r.AddLine(TavrixRes::tr("Версия ПО ФП"), v.text(ZelfaProperty::FMSoftVersion));
        r.AddLine(TavrixRes::tr("Сборка ПО ФП"), v.number(ZelfaProperty::FMBuild));
        r.AddLine(TavrixRes::tr("Дата ПО ФП"), v.date(ZelfaProperty::FMSoftDate));
    }
    r.AddSeparator();
    r.AddLine(TavrixRes::tr("Подрежим"), AdvancedModeText(values));
    r.AddLine(TavrixRes::tr("Статус режима"), v.number(ZelfaProperty::ECRModeStatus));
    r.AddLine(TavrixRes::tr("Номер ККМ в зале"), v.number(ZelfaProperty::LogicalNumber));
    r.AddLine(TavrixRes::tr("Номер документа"), v.number(ZelfaProperty::OpenDocumentNumber));
    const int port = v.integer(ZelfaProperty::PortNumber);
    r.AddLine(TavrixRes::tr("Интерфейс подключения"), numberAndText(port, PortNumToStr(port)));
    if (fm) {
        r.AddLine(TavrixRes::tr("Количество фискализаций"), v.number(ZelfaProperty::RegistrationNumber));
        r.AddLine(TavrixRes::tr("Осталось фискализаций"), v.number(ZelfaProperty::FreeRegistration));
    }
    r.AddLine(TavrixRes::tr("Последняя закрытая смена"), v.number(ZelfaProperty::SessionNumber));
    if (fm)
        r.AddLine(TavrixRes::tr("Свободных записей в ФП"), v.number(ZelfaProperty::FreeRecordInFM));
    r.AddLine(TavrixRes::tr("Дата"), v.date(ZelfaProperty::Date));
    r.AddLine(TavrixRes::tr("Время"), v.time(ZelfaProperty::Time));
    r.AddLine(TavrixRes::tr("Заводской номер"), GetSerialNumber(v.text(ZelfaProperty::SerialNumber)));
    r.AddLine(TavrixRes::tr("ИНН"), GetINN(v.text(ZelfaProperty::INN)));
    // Uses the default caption and drops the EKLZ flag rows when the register has fiscal storage.
    AddDeviceFlags(r, values, caps.fiscalStorage);
    if (fm) {
        const auto fmFlags = static_cast<uint32_t>(v.integer(ZelfaProperty::FMFlags));
        r.AddSeparator();
        r.AddLine(TavrixRes::tr("Флаги ФП"), HexAndDecimal(fmFlags, 2));
        r.AddSeparator();
        AddFiscalMemoryFlags(r, values);
    }
    // The Ravelle block always has the ASPD and tax-password lines; its fiscal-memory lines again
    // need a register without fiscal storage.
    if (caps.ravelle) {
        r.AddSeparator();
        r.AddBool(TavrixRes::tr("Режим АСПД"), v.flag(ZelfaProperty::IsASPDMode));
        r.AddBool(TavrixRes::tr("Блокировка ККТ по неверному паролю НИ"), v.flag(ZelfaProperty::IsBlockedByWrongTaxPassword));
        if (fm) {
            r.AddBool(TavrixRes::tr("Повреждены 3 или более записей"), v.flag(ZelfaProperty::IsCorruptedFMRecords));
            r.AddBool(TavrixRes::tr("Повреждена запись фискализации"), v.flag(ZelfaProperty::IsCorruptedFiscalizationInfo));
            r.AddLine(TavrixRes::tr("Тип последней записи ФП"), FMRecordTypeToStr(v.integer(ZelfaProperty::LastFMRecordType)));
        }
    }
    // The closing separator is written in every case, so the SKNO block, when present, follows it.
    r.AddSeparator();
    if (caps.skno)
        AddSKNOStatus(r, v.integer(ZelfaProperty::SKNOStatus));
    return r.lines();
}

// A shorter report with a one-space indent: battery and source voltages with two decimals,
// operation count, previous mode and head temperature, then the device flags.
QStringList ShortStatusReport(const StatusValues &values, const TStatusCapabilities &caps)
{
    const Values v(values);
    TMemoReport r(StatusMemoWidths);
    AddModeHeading(r, values, TavrixRes::tr(" Краткий запрос состояния:"), QStringLiteral(" "));
    r.AddLine(TavrixRes::tr("Подрежим"), AdvancedModeText(values));
    r.AddLine(TavrixRes::tr("Статус режима"), v.number(ZelfaProperty::ECRModeStatus));
    r.AddLine(TavrixRes::tr("Количество операций в чеке"), v.number(ZelfaProperty::QuantityOfOperations));
    r.AddLine(TavrixRes::tr("Напряжение батареи, В"), v.twoDecimals(ZelfaProperty::BatteryVoltage));
    r.AddLine(TavrixRes::tr("Напряжение источника, В"), v.twoDecimals(ZelfaProperty::PowerSourceVoltage));
    r.AddLine(TavrixRes::tr("Предыдущий режим ККТ"), v.number(ZelfaProperty::PreviousECRMode));
    r.AddLine(TavrixRes::tr("Температура ТПГ"), v.number(ZelfaProperty::PrinterHeadTemperature));
    // The three key-update lines appear only for the model whose id is KeyUpdateModelId.
    if (caps.modelId == KeyUpdateModelId) {
        const int code = v.integer(ZelfaProperty::UpdateKeysResultCode);
        const int status = v.integer(ZelfaProperty::UpdateKeysStatus);
        r.AddLine(TavrixRes::tr("Код ошибки при обновлении ключей"), numberAndText(code, UpdateKeysErrorCodeToStr(code, status)));
        r.AddLine(TavrixRes::tr("Статус обновления ключей"), numberAndText(status, UpdateKeysStatusToStr(status)));
        r.AddLine(TavrixRes::tr("Кол-во обновленных ключей"), QString::number(GetKeysCount(status)));
    }
    if (caps.lastPrintResult)
        r.AddLine(TavrixRes::tr("Результат последней печати"), v.number(ZelfaProperty::LastPrintResult));
    AddDeviceFlags(r, values, caps.fiscalStorage);
    r.AddSeparator();
    return r.lines();
}

QStringList DeviceMetricsReport(const StatusValues &values)
{
    TMemoReport r(StatusMemoWidths);
    // The standalone report always names the code page.
    AddDeviceMetrics(r, values, true);
    return r.lines();
}

void AddDeviceMetrics(TMemoReport &r, const StatusValues &values, bool withCodePageName)
{
    const Values v(values);
    r.AddHeading(TavrixRes::tr(" Параметры принтера:"));
    const int codePage = v.integer(ZelfaProperty::UCodePage);
    // Without the name only the code page number is printed.
    r.AddRaw(TavrixRes::tr(" Кодовая страница    : ")
             + (withCodePageName ? numberAndText(codePage, v.text(ZelfaProperty::UCodePageText)) : QString::number(codePage)));
    r.AddRaw(TavrixRes::tr(" Описание устройства : ") + v.text(ZelfaProperty::UDescription));
    r.AddRaw(TavrixRes::tr(" Версия протокола    : ") + v.number(ZelfaProperty::UMajorProtocolVersion));
    r.AddRaw(TavrixRes::tr(" Подверсия протокола : ") + v.number(ZelfaProperty::UMinorProtocolVersion));
    r.AddRaw(TavrixRes::tr(" Тип устройства      : ") + v.number(ZelfaProperty::UMajorType));
    r.AddRaw(TavrixRes::tr(" Подтип устройства   : ") + v.number(ZelfaProperty::UMinorType));
    r.AddRaw(TavrixRes::tr(" Модель устройства   : ") + v.number(ZelfaProperty::UModel));
}

QStringList DriverVersionReport(const StatusValues &values)
{
    // The five version lines share one width argument, unlike the other reports, which take the
    // widths of StatusMemoWidths alone.
    constexpr int VersionWidth = 14;
    const Values v(values);
    TMemoReport r(StatusMemoWidths);
    r.AddHeading(TavrixRes::tr(" Версия драйвера:"));
    r.AddLineWidth(TavrixRes::tr("Версия"), v.number(ZelfaProperty::DriverMajorVersion), VersionWidth);
    r.AddLineWidth(TavrixRes::tr("Подверсия"), v.number(ZelfaProperty::DriverMinorVersion), VersionWidth);
    r.AddLineWidth(TavrixRes::tr("Релиз"), v.number(ZelfaProperty::DriverRelease), VersionWidth);
    r.AddLineWidth(TavrixRes::tr("Сборка"), v.number(ZelfaProperty::DriverBuild), VersionWidth);
    r.AddLineWidth(TavrixRes::tr("Полная версия"), v.text(ZelfaProperty::DriverVersion), VersionWidth);
    return r.lines();
}

QStringList SerialNumberReport(const QString &serialNumber)
{
    TMemoReport r(StatusMemoWidths);
    r.AddLine(TavrixRes::tr("Заводской номер"), GetSerialNumber(serialNumber));
    return r.lines();
}

QStringList ModelParamsHeading()
{
    TMemoReport r(StatusMemoWidths);
    r.AddHeading(TavrixRes::tr(" Параметры Модели:"));
    return r.lines();
}

// The line is built in a memo of its own so that it gets the same padding as the page's reports,
// and only its first line is returned.
QString ModelParamLine(int number, const QString &description, const QVariant &value)
{
    constexpr int ParamWidth = 44;
    TMemoReport r(StatusMemoWidths);
    // Bool values print as yes/no through BoolToYesNo; any other type prints as its string form.
    const QString text = value.typeId() == QMetaType::Bool ? BoolToYesNo(value.toBool()) : value.toString();
    // The parameter number is right-aligned in four characters, so 7 and "Name" give "   7. Name".
    r.AddLineWidth(QStringLiteral("%1. %2").arg(number, 4).arg(description), text, ParamWidth);
    return r.lines().constFirst();
}

QStringList ErrorListHeading()
{
    TMemoReport r(StatusMemoWidths);
    r.AddHeading(QLatin1Char(' ') + TavrixRes::tr("Описания ошибок"));
    return r.lines();
}

QString ErrorDescriptionLine(int code, const QString &description)
{
    // Two hex digits at least, e.g. code 0x4F gives " 4F: " and then the description; a negative
    // code cast to unsigned prints as eight digits.
    return QStringLiteral(" %1: %2").arg(hex(static_cast<uint32_t>(code), 2), description);
}
