/*
 * Writes the full status memo by querying the driver step by step: full status, short status,
 * printer metrics, every table, then the cash and operation registers. Every step sets driver
 * input properties, calls the driver and reads its output properties, so the put, call and get
 * order inside a step matters. Check2 runs between calls to let the window run, honour a stop and
 * turn a non-zero result into an exception. Run catches that exception and prints its message as
 * the report's last line.
 */
#include "core/service/FullStatusReport.h"

#include "core/LangUtils.h"
#include "core/service/DeviceStatusReport.h"
#include "core/service/RegisterLists.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"

#include <QLocale>

namespace {

// The number of the model parameter whose value switches on the extra ASPD and fiscal-memory
// lines.
constexpr int32_t RavelleModelParam = 28;
// The result code of GetTableStruct, or of a later table call, that ends the table list normally.
constexpr int32_t TableListEnd = 93;
constexpr int FullStatusRegisterNameWidth = 44;

// The lambda keeps a reference to the driver, so the StatusValues must not outlive it. It reads
// each property at the moment a helper asks, not when it is built.
StatusValues driverValues(TDriver &driver)
{
    return [&driver](ZelfaProperty property) { return driver.getProperty(property); };
}

// A real number as the report prints it: up to 15 significant digits, no trailing zeros.
QString realText(const QVariant &value)
{
    // For example, 12.5 prints as "12.5" or "12,5", depending on the system locale's decimal
    // separator.
    return QLocale::system().toString(value.toDouble(), 'g', 15);
}

} // namespace

TFullStatusReport::TFullStatusReport(TDriver &driver, TMemoReport &report, TLoopEvents events)
    : FDriver(driver), FReport(report), FEvents(std::move(events))
{
}

bool TFullStatusReport::Run()
{
    // The heading is added outside the try, so even a report that fails at its first call keeps
    // it.
    FReport.AddHeading(TavrixRes::tr(" Полное состояние"));
    try {
        AddFullStatus();
        AddShortStatus();
        AddPrinterMetrics();
        AddTables();
        AddCashRegisters();
        AddOperationRegisters();
        FReport.AddSeparator();
        return true;
    } catch (const Exception &e) {
        FReport.AddRaw(e.message());
        return false;
    }
}

void TFullStatusReport::Check2(int32_t resultCode)
{
    if (FEvents.processEvents)
        FEvents.processEvents();
    if (FEvents.stopRequested && FEvents.stopRequested())
        AbortWith(UserAbortText());
    // The event and stop handling comes before the result check, so a pressed "Прервать" is
    // honoured even after a successful call.
    TDriver::Check(resultCode);
}

void TFullStatusReport::AddFullStatus()
{
    TDriver &d = FDriver;
    // Both calls must succeed before any property is read. The status values below come from
    // GetECRStatus.
    Check2(d.GetDeviceMetrics());
    Check2(d.GetECRStatus());
    // The parameter number must be put before ReadModelParamValue; its value is then read as a
    // flag.
    d.put_ModelParamNumber(RavelleModelParam);
    Check2(d.ReadModelParamValue());
    const bool ravelle = d.get_ModelParamValue().toBool();
    // The fiscal-memory lines appear only when the device lacks the FN capability.
    const bool fm = !d.CapFN();
    // Built after the status calls, so the mode heading, submode and flags read this status.
    const StatusValues values = driverValues(d);
    TMemoReport &r = FReport;

    AddModeHeading(r, values, TavrixRes::tr(" Запрос состояния:"), QStringLiteral(" "));
    r.AddLine(TavrixRes::tr("Версия ПО"), d.get_ECRSoftVersion());
    r.AddLine(TavrixRes::tr("Сборка ПО"), d.get_ECRBuild());
    r.AddLine(TavrixRes::tr("Дата ПО"), StatusDateText(d.getProperty(ZelfaProperty::ECRSoftDate)));
    if (fm) {
        r.AddSeparator();
        r.AddLine(TavrixRes::tr("Версия ПО ФП"), d.get_FMSoftVersion());
        r.AddLine(TavrixRes::tr("Сборка ПО ФП"), d.get_FMBuild());
        r.AddLine(TavrixRes::tr("Дата ПО ФП"), StatusDateText(d.getProperty(ZelfaProperty::FMSoftDate)));
    }
    r.AddSeparator();
    r.AddLine(TavrixRes::tr("Подрежим"), AdvancedModeText(values));
    r.AddLine(TavrixRes::tr("Статус режима"), d.get_ECRModeStatus());
    r.AddLine(TavrixRes::tr("Номер ККМ в зале"), d.get_LogicalNumber());
    r.AddLine(TavrixRes::tr("Номер документа"), d.get_OpenDocumentNumber());
    r.AddLine(TavrixRes::tr("Интерфейс подключения"), d.get_PortNumber());
    if (fm) {
        r.AddLine(TavrixRes::tr("Количество фискализаций"), d.get_RegistrationNumber());
        r.AddLine(TavrixRes::tr("Осталось фискализаций"), d.get_FreeRegistration());
    }
    r.AddLine(TavrixRes::tr("Последняя закрытая смена"), d.get_SessionNumber());
    if (fm)
        r.AddLine(TavrixRes::tr("Свободных записей в ФП"), d.get_FreeRecordInFM());
    r.AddLine(TavrixRes::tr("Дата"), StatusDateText(d.getProperty(ZelfaProperty::Date)));
    r.AddLine(TavrixRes::tr("Время"), StatusTimeText(d.getProperty(ZelfaProperty::Time)));
    if (fm)
        r.AddLine(TavrixRes::tr("Заводской номер"), GetSerialNumber(d.get_SerialNumber()));
    r.AddLine(TavrixRes::tr("ИНН"), GetINN(d.get_INN()));
    AddDeviceFlags(r, values, !fm, TavrixRes::tr("Флаги"));
    r.AddSeparator();
    if (fm) {
        r.AddLine(TavrixRes::tr("Флаги ФП"), HexAndDecimal(static_cast<uint32_t>(d.get_FMFlags()), 2));
        if (ravelle)
            r.AddLine(TavrixRes::tr("Доп. Флаги ФП"), HexAndDecimal(static_cast<uint32_t>(d.get_FMFlagsEx()), 2));
    }
    r.AddSeparator();
    if (fm)
        AddFiscalMemoryFlags(r, values);
    if (ravelle) {
        r.AddBool(TavrixRes::tr("Режим АСПД"), d.get_IsASPDMode());
        if (fm) {
            r.AddBool(TavrixRes::tr("Повреждены 3 или более записей"), d.get_IsCorruptedFMRecords());
            r.AddBool(TavrixRes::tr("Повреждена запись фискализации"), d.get_IsCorruptedFiscalizationInfo());
        }
    }
    r.AddSeparator();
}

void TFullStatusReport::AddShortStatus()
{
    TDriver &d = FDriver;
    Check2(d.GetDeviceMetrics());
    // The short status overwrites the properties left by AddFullStatus, so this section reads only
    // its own values.
    Check2(d.GetShortECRStatus());
    const bool fm = !d.CapFN();
    const StatusValues values = driverValues(d);
    TMemoReport &r = FReport;
    AddModeHeading(r, values, TavrixRes::tr(" Краткий запрос состояния:"), QStringLiteral(" "));
    r.AddLine(TavrixRes::tr("Подрежим"), AdvancedModeText(values));
    r.AddLine(TavrixRes::tr("Статус режима"), d.get_ECRModeStatus());
    r.AddLine(TavrixRes::tr("Количество операций в чеке"), d.get_QuantityOfOperations());
    r.AddLine(TavrixRes::tr("Напряжение батареи, В"), realText(d.getProperty(ZelfaProperty::BatteryVoltage)));
    r.AddLine(TavrixRes::tr("Напряжение источника, В"), realText(d.getProperty(ZelfaProperty::PowerSourceVoltage)));
    if (fm) {
        r.AddLine(TavrixRes::tr("Ошибка ФП"), d.get_FMResultCode());
        r.AddLine(TavrixRes::tr("Ошибка ЭКЛЗ"), d.get_EKLZResultCode());
    }
    AddDeviceFlags(r, values, !fm, TavrixRes::tr("Флаги"));
    r.AddSeparator();
}

void TFullStatusReport::AddPrinterMetrics()
{
    Check2(FDriver.GetDeviceMetrics());
    AddDeviceMetrics(FReport, driverValues(FDriver), false);
}

void TFullStatusReport::AddTables()
{
    FReport.AddHeading(TavrixRes::tr(" ТАБЛИЦЫ:"));
    // There is no upper bound: the loop leaves only when AddTable returns TableListEnd or Check2
    // throws on another non-zero result.
    for (int32_t table = 1;; ++table) {
        const int32_t result = AddTable(table);
        if (result == TableListEnd)
            return;
        Check2(result);
    }
}

int32_t TFullStatusReport::AddTable(int32_t tableNumber)
{
    TDriver &d = FDriver;
    // Used for its event and stop handling once per table, before any driver call.
    Check2(0);
    d.put_TableNumber(tableNumber);
    // Result codes are returned, not checked, so that AddTables can tell the list's end from an
    // error.
    if (const int32_t result = d.GetTableStruct())
        return result;
    FReport.AddRaw(QString());
    FReport.AddSeparator();
    FReport.AddRaw(TavrixRes::tr(" ТАБЛИЦА %1. %2. Рядов:%3 Полей:%4")
                       .arg(d.get_TableNumber()).arg(d.get_TableName()).arg(d.get_RowNumber()).arg(d.get_FieldNumber()));
    FReport.AddRaw(TavrixRes::tr(" Ряд.Поле. Наименование:Значение"));
    FReport.AddSeparator();
    // The structure is requested a second time with the table number put again, and the row and
    // field counts are read from this answer.
    d.put_TableNumber(tableNumber);
    if (const int32_t result = d.GetTableStruct())
        return result;
    // The counts are taken once: the reads below address rows and fields through the same properties.
    const int32_t rows = d.get_RowNumber();
    const int32_t fields = d.get_FieldNumber();
    // For example, 2 rows of 3 fields give 6 value lines, each row followed by a separator.
    for (int32_t row = 1; row <= rows; ++row) {
        d.put_RowNumber(row);
        for (int32_t field = 1; field <= fields; ++field) {
            Check2(0);
            d.put_FieldNumber(field);
            // Any non-zero result from a field read also goes back to AddTables, where
            // TableListEnd ends the table list without an error.
            if (const int32_t result = d.GetFieldStruct())
                return result;
            const QString name = d.get_FieldName();
            if (const int32_t result = d.ReadTable())
                return result;
            // For example, row 1, field 3 gives " 01.03. Name:Value".
            FReport.AddRaw(QStringLiteral(" %1.%2. %3:%4")
                               .arg(row, 2, 10, QLatin1Char('0'))
                               .arg(field, 2, 10, QLatin1Char('0'))
                               .arg(name, d.get_ValueOfFieldString()));
        }
        FReport.AddSeparator();
    }
    return 0;
}

void TFullStatusReport::AddCashRegisters()
{
    TDriver &d = FDriver;
    FReport.AddRaw(QString());
    FReport.AddRaw(TavrixRes::tr(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"));
    FReport.AddRaw(RegisterListRule());
    for (int32_t number = 0; number <= LastRegister; ++number) {
        // This loop does not use Check2: it checks for a stop before each register and builds its
        // error text from the driver's own result code and description.
        if (FEvents.stopRequested && FEvents.stopRequested())
            AbortWith(UserAbortText());
        d.put_RegisterNumber(number);
        // Any failure aborts the report; the 256 registers 0 to 255 have no list-end code here.
        if (d.GetCashReg() != 0)
            AbortWith(ErrorAbortText(d.get_ResultCode(), d.get_ResultCodeDescription()));
        FReport.AddRaw(RegisterLine(number, d.get_NameCashReg(), d.AmountToStr(d.get_ContentsOfCashRegister()),
                                    FullStatusRegisterNameWidth));
        if (FEvents.processEvents)
            FEvents.processEvents();
    }
}

void TFullStatusReport::AddOperationRegisters()
{
    TDriver &d = FDriver;
    FReport.AddHeading(TavrixRes::tr(" ОПЕРАЦИОННЫЕ РЕГИСТРЫ:"));
    for (int32_t number = 0; number <= LastRegister; ++number) {
        d.put_RegisterNumber(number);
        // CountAsAmount turns the count into whole money units, so AmountToStr prints it in the
        // same format as the cash amounts.
        Check2(d.GetOperationReg());
        FReport.AddRaw(RegisterLine(number, d.get_NameOperationReg(),
                                    d.AmountToStr(CountAsAmount(d.get_ContentsOfOperationRegister())),
                                    FullStatusRegisterNameWidth));
    }
}
