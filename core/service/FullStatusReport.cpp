#include "core/service/FullStatusReport.h"

#include "core/LangUtils.h"
#include "core/service/DeviceStatusReport.h"
#include "core/service/RegisterLists.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"

#include <QLocale>

#define RES(text) GetRes(QT_TRANSLATE_NOOP("TavrixRes", text))

namespace {

constexpr int32_t RavelleModelParam = 28;
constexpr int32_t TableListEnd = 93;
constexpr int FullStatusRegisterNameWidth = 44;

StatusValues driverValues(TDriver &driver)
{
    return [&driver](ZelfaProperty property) { return driver.getProperty(property); };
}

// A real number as the report prints it: up to 15 significant digits, no trailing zeros.
QString realText(const QVariant &value)
{
    return QLocale::system().toString(value.toDouble(), 'g', 15);
}

} // namespace

TFullStatusReport::TFullStatusReport(TDriver &driver, TMemoReport &report, TLoopEvents events)
    : FDriver(driver), FReport(report), FEvents(std::move(events))
{
}

bool TFullStatusReport::Run()
{
    FReport.AddHeading(RES(" Полное состояние"));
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
    TDriver::Check(resultCode);
}

void TFullStatusReport::AddFullStatus()
{
    TDriver &d = FDriver;
    Check2(d.GetDeviceMetrics());
    Check2(d.GetECRStatus());
    d.put_ModelParamNumber(RavelleModelParam);
    Check2(d.ReadModelParamValue());
    const bool ravelle = d.get_ModelParamValue().toBool();
    const bool fm = !d.CapFN();
    const StatusValues values = driverValues(d);
    TMemoReport &r = FReport;

    AddModeHeading(r, values, RES(" Запрос состояния:"), QStringLiteral(" "));
    r.AddLine(RES("Версия ПО"), d.get_ECRSoftVersion());
    r.AddLine(RES("Сборка ПО"), d.get_ECRBuild());
    r.AddLine(RES("Дата ПО"), StatusDateText(d.getProperty(ZelfaProperty::ECRSoftDate)));
    if (fm) {
        r.AddSeparator();
        r.AddLine(RES("Версия ПО ФП"), d.get_FMSoftVersion());
        r.AddLine(RES("Сборка ПО ФП"), d.get_FMBuild());
        r.AddLine(RES("Дата ПО ФП"), StatusDateText(d.getProperty(ZelfaProperty::FMSoftDate)));
    }
    r.AddSeparator();
    r.AddLine(RES("Подрежим"), AdvancedModeText(values));
    r.AddLine(RES("Статус режима"), d.get_ECRModeStatus());
    r.AddLine(RES("Номер ККМ в зале"), d.get_LogicalNumber());
    r.AddLine(RES("Номер документа"), d.get_OpenDocumentNumber());
    r.AddLine(RES("Интерфейс подключения"), d.get_PortNumber());
    if (fm) {
        r.AddLine(RES("Количество фискализаций"), d.get_RegistrationNumber());
        r.AddLine(RES("Осталось фискализаций"), d.get_FreeRegistration());
    }
    r.AddLine(RES("Последняя закрытая смена"), d.get_SessionNumber());
    if (fm)
        r.AddLine(RES("Свободных записей в ФП"), d.get_FreeRecordInFM());
    r.AddLine(RES("Дата"), StatusDateText(d.getProperty(ZelfaProperty::Date)));
    r.AddLine(RES("Время"), StatusTimeText(d.getProperty(ZelfaProperty::Time)));
    if (fm)
        r.AddLine(RES("Заводской номер"), GetSerialNumber(d.get_SerialNumber()));
    r.AddLine(RES("ИНН"), GetINN(d.get_INN()));
    AddDeviceFlags(r, values, !fm, RES("Флаги"));
    r.AddSeparator();
    if (fm) {
        r.AddLine(RES("Флаги ФП"), HexAndDecimal(static_cast<uint32_t>(d.get_FMFlags()), 2));
        if (ravelle)
            r.AddLine(RES("Доп. Флаги ФП"), HexAndDecimal(static_cast<uint32_t>(d.get_FMFlagsEx()), 2));
    }
    r.AddSeparator();
    if (fm)
        AddFiscalMemoryFlags(r, values);
    if (ravelle) {
        r.AddBool(RES("Режим АСПД"), d.get_IsASPDMode());
        if (fm) {
            r.AddBool(RES("Повреждены 3 или более записей"), d.get_IsCorruptedFMRecords());
            r.AddBool(RES("Повреждена запись фискализации"), d.get_IsCorruptedFiscalizationInfo());
        }
    }
    r.AddSeparator();
}

void TFullStatusReport::AddShortStatus()
{
    TDriver &d = FDriver;
    Check2(d.GetDeviceMetrics());
    Check2(d.GetShortECRStatus());
    const bool fm = !d.CapFN();
    const StatusValues values = driverValues(d);
    TMemoReport &r = FReport;
    AddModeHeading(r, values, RES(" Краткий запрос состояния:"), QStringLiteral(" "));
    r.AddLine(RES("Подрежим"), AdvancedModeText(values));
    r.AddLine(RES("Статус режима"), d.get_ECRModeStatus());
    r.AddLine(RES("Количество операций в чеке"), d.get_QuantityOfOperations());
    r.AddLine(RES("Напряжение батареи, В"), realText(d.getProperty(ZelfaProperty::BatteryVoltage)));
    r.AddLine(RES("Напряжение источника, В"), realText(d.getProperty(ZelfaProperty::PowerSourceVoltage)));
    if (fm) {
        r.AddLine(RES("Ошибка ФП"), d.get_FMResultCode());
        r.AddLine(RES("Ошибка ЭКЛЗ"), d.get_EKLZResultCode());
    }
    AddDeviceFlags(r, values, !fm, RES("Флаги"));
    r.AddSeparator();
}

void TFullStatusReport::AddPrinterMetrics()
{
    Check2(FDriver.GetDeviceMetrics());
    AddDeviceMetrics(FReport, driverValues(FDriver), false);
}

void TFullStatusReport::AddTables()
{
    FReport.AddHeading(RES(" ТАБЛИЦЫ:"));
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
    Check2(0);
    d.put_TableNumber(tableNumber);
    if (const int32_t result = d.GetTableStruct())
        return result;
    FReport.AddRaw(QString());
    FReport.AddSeparator();
    FReport.AddRaw(RES(" ТАБЛИЦА %1. %2. Рядов:%3 Полей:%4")
                       .arg(d.get_TableNumber()).arg(d.get_TableName()).arg(d.get_RowNumber()).arg(d.get_FieldNumber()));
    FReport.AddRaw(RES(" Ряд.Поле. Наименование:Значение"));
    FReport.AddSeparator();
    d.put_TableNumber(tableNumber);
    if (const int32_t result = d.GetTableStruct())
        return result;
    // The counts are taken once: the reads below address rows and fields through the same properties.
    const int32_t rows = d.get_RowNumber();
    const int32_t fields = d.get_FieldNumber();
    for (int32_t row = 1; row <= rows; ++row) {
        d.put_RowNumber(row);
        for (int32_t field = 1; field <= fields; ++field) {
            Check2(0);
            d.put_FieldNumber(field);
            if (const int32_t result = d.GetFieldStruct())
                return result;
            const QString name = d.get_FieldName();
            if (const int32_t result = d.ReadTable())
                return result;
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
    FReport.AddRaw(RES(" ДЕНЕЖНЫЕ РЕГИСТРЫ:"));
    FReport.AddRaw(RegisterListRule());
    for (int32_t number = 0; number <= LastRegister; ++number) {
        if (FEvents.stopRequested && FEvents.stopRequested())
            AbortWith(UserAbortText());
        d.put_RegisterNumber(number);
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
    FReport.AddHeading(RES(" ОПЕРАЦИОННЫЕ РЕГИСТРЫ:"));
    for (int32_t number = 0; number <= LastRegister; ++number) {
        d.put_RegisterNumber(number);
        Check2(d.GetOperationReg());
        FReport.AddRaw(RegisterLine(number, d.get_NameOperationReg(),
                                    d.AmountToStr(CountAsAmount(d.get_ContentsOfOperationRegister())),
                                    FullStatusRegisterNameWidth));
    }
}
