/*
 * Turns the driver's fiscal-storage exchange data into report text: answer codes and message
 * states become captions, and exchange status, notification queue and network settings are read
 * from driver properties and device tables. Each Read function copies driver properties into a
 * plain struct without issuing a driver command. The matching Add or Lines function then formats
 * that struct, so reading and formatting stay separate. AddOFDExchangeTables reads the device
 * tables itself while it writes the report. All translated captions use the TfmFNOFD context
 * through OFDReportTexts.
 */
#include "core/fiscal_storage/FNOFDReport.h"

#include "core/fiscal_storage/FNFormats.h"
#include "core/fiscal_storage/ServiceManager.h"
#include "driver/DeviceTableNumbers.h"
#include "driver/untDriver.h"

#include <QCoreApplication>

namespace {

// Gives this file a tr() in the TfmFNOFD context, so strings marked below with that context find
// their translations.
class OFDReportTexts final
{
    Q_DECLARE_TR_FUNCTIONS(TfmFNOFD)
};

// Index equals bit number in InfoExchangeStatus, from bit 0 up to bit 5. The strings are only
// marked for extraction here and are translated where AddInfoExchangeStatus uses them.
const char *const ExchangeStatusBits[] = {
    QT_TRANSLATE_NOOP("TfmFNOFD", "Транспортное соединение установлено"),
    QT_TRANSLATE_NOOP("TfmFNOFD", "Есть сообщение для передачи в ОФД"),
    QT_TRANSLATE_NOOP("TfmFNOFD", "Ожидание ответного сообщения от ОФД"),
    QT_TRANSLATE_NOOP("TfmFNOFD", "Есть команда от ОФД"),
    QT_TRANSLATE_NOOP("TfmFNOFD", "Изменились настройки соединения с ОФД"),
    QT_TRANSLATE_NOOP("TfmFNOFD", "Ожидание ответа на команду от ОФД"),
};

// Four table fields as decimal integers joined by ".".
QString addressOf(TDriver &driver, int32_t table, int32_t firstField)
{
    QStringList parts;
    for (int32_t field = firstField; field < firstField + 4; ++field)
        parts << QString::number(driver.ReadTableInt(table, 1, field));
    return parts.join(QLatin1Char('.'));
}

} // namespace

QString OFDErrorToStr(int32_t errorFlag, int32_t errorCode)
{
    // A zero flag means no error whatever the code holds. Otherwise the code is printed with its
    // caption, and codes outside 1 to 6 get the generic caption; for example flag 1 with code 5
    // gives "5, Неверный CRC".
    if (errorFlag == 0)
        return QStringLiteral("0, Нет ошибок");
    const char *text = "Неизвестный код ошибки";
    switch (errorCode) {
    case 1: text = "Неверный фискальный признак"; break;
    case 2: text = "Неверный формат квитанции"; break;
    case 3: text = "Неверный номер ФД"; break;
    case 4: text = "Неверный номер ФН"; break;
    case 5: text = "Неверный CRC"; break;
    case 6: text = "Неверный ИНН ОФД"; break;
    default: break;
    }
    return QString::number(errorCode) + QStringLiteral(", ") + QString::fromUtf8(text);
}

QString MessageStateToStr(int32_t messageState)
{
    // Only states 0, 1 and 2 have captions; any other value gets the "unknown value" text.
    switch (messageState) {
    case 0: return QStringLiteral("нет активного обмена");
    case 1: return QStringLiteral("начато чтение уведомления");
    case 2: return QStringLiteral("ожидание квитанции на уведомление");
    default: return QStringLiteral("неизвестное значение");
    }
}

QDateTime DriverDateTime(TDriver &driver)
{
    const TDateTime date = driver.get_Date();
    const TDateTime time = driver.get_Time();
    // Both parts being zero is the driver's way of reporting no date, and this yields an invalid
    // QDateTime that callers test with isValid().
    if (date.value() == 0.0 && time.value() == 0.0)
        return {};
    return QDateTime(date.date(), time.time());
}

TInfoExchangeStatus ReadInfoExchangeStatus(TDriver &driver)
{
    TInfoExchangeStatus status;
    // Copies the driver's current properties and issues no device command, so the values are those
    // the last query left.
    status.InfoExchangeStatus = driver.get_InfoExchangeStatus();
    status.MessageState = driver.get_MessageState();
    status.MessageCount = driver.get_MessageCount();
    status.DocumentNumber = driver.get_DocumentNumber();
    // With an empty queue the driver's date is what an earlier call left there.
    if (status.MessageCount > 0)
        status.FirstDocumentDate = DriverDateTime(driver);
    return status;
}

void AddInfoExchangeStatus(TMemoReport &report, const TInfoExchangeStatus &status)
{
    report.AddSeparator();
    // The cast to unsigned makes a negative value print as eight hex digits instead of with a
    // minus sign; for example 0x2A prints as "2Ah".
    report.AddLine(OFDReportTexts::tr("Статус инф. обмена"), QString::number(static_cast<uint32_t>(status.InfoExchangeStatus), 16).toUpper()
                                                             + QLatin1Char('h'));
    report.AddSeparator();
    // The six low bits each get a yes/no line, and any higher bits show only in the hex value
    // above.
    for (int bit = 0; bit < 6; ++bit)
        report.AddBool(OFDReportTexts::tr(ExchangeStatusBits[bit]), (status.InfoExchangeStatus >> bit) & 1);
    report.AddSeparator();
    // Only state 1 shows as true; states 0, 2 and others show as false.
    report.AddBool(OFDReportTexts::tr("Состояние чтения сообщения"), status.MessageState == 1);
    report.AddLine(OFDReportTexts::tr("Количество сообщений для ОФД"), QString::number(status.MessageCount));
    report.AddLine(OFDReportTexts::tr("Номер документа для ОФД первого в очереди"), QString::number(status.DocumentNumber));
    // An empty queue leaves the date invalid, so the line's value stays blank.
    report.AddLine(OFDReportTexts::tr("Дата и время документа для ОФД первого в очереди"), status.FirstDocumentDate.isValid() ? DateTimeText(status.FirstDocumentDate) : QString());
}

TKMServerExchangeStatus ReadKMServerExchangeStatus(TDriver &driver)
{
    TKMServerExchangeStatus status;
    status.MessageState = driver.get_MessageState();
    status.MessageCount = driver.get_MessageCount();
    status.MessageNumber = driver.get_MessageNumber();
    // Goes through DriverDateTime, so a zero date and time gives an invalid CurrentDate, which
    // KMServerExchangeLines words as every notification having its receipt.
    status.CurrentDate = DriverDateTime(driver);
    status.FreeMemorySize = driver.get_FreeMemorySize();
    return status;
}

QStringList KMServerExchangeLines(const TKMServerExchangeStatus &status)
{
    const QString dateLabel = QStringLiteral("Дата и время текущего уведомления: ");
    // Gives five lines in fixed order: state with its caption, queue count, current number, date
    // or the all-receipts text, and FreeMemorySize with a percent sign.
    return {
        QStringLiteral("Состояние передачи уведомлений   : ") + QString::number(status.MessageState) + QStringLiteral(", ")
            + MessageStateToStr(status.MessageState),
        QStringLiteral("Количество уведомлений в очереди : ") + QString::number(status.MessageCount),
        QStringLiteral("Номер текущего уведомления       : ") + QString::number(status.MessageNumber),
        dateLabel + (status.CurrentDate.isValid() ? DateTimeText(status.CurrentDate)
                                                  : QStringLiteral("на все уведомления получена квитанция")),
        QStringLiteral("Заполн. обл. хранения уведомлений  : ") + QString::number(status.FreeMemorySize) + QLatin1Char('%'),
    };
}

void AddOFDExchangeTables(TMemoReport &report, TDriver &driver, IServiceQuery &services)
{
    report.AddSeparator();
    report.AddRaw(OFDReportTexts::tr(" Лог обмена с ОФД"));
    report.AddSeparator();
    // Field 6 of row 1 is the error flag and field 7 the answer code, read separately and combined
    // by OFDErrorToStr.
    const int32_t errorFlag = driver.ReadTableInt(DeviceTable::ExchangeStatus, 1, 6);
    const int32_t errorCode = driver.ReadTableInt(DeviceTable::ExchangeStatus, 1, 7);
    report.AddRaw(QStringLiteral(" Код ответа ОФД: ") + OFDErrorToStr(errorFlag, errorCode));
    driver.put_TableNumber(DeviceTable::ExchangeStatus);
    driver.put_RowNumber(1);
    // Fields 8 to 17 are ten log text fields, and empty ones are skipped, so the report has only
    // as many log lines as filled fields.
    for (int32_t field = 8; field <= 17; ++field) {
        const QString text = driver.ReadTableStr(DeviceTable::ExchangeStatus, 1, field);
        if (!text.isEmpty())
            report.AddMemoLine(text);
    }

    report.AddSeparator();
    report.AddRaw(OFDReportTexts::tr(" Параметры обмена с ОФД"));
    report.AddSeparator();
    report.AddRaw(QStringLiteral(" ИНН ОФД    : ") + driver.ReadTableStr(DeviceTable::FiscalStorage, 1, 12));
    report.AddRaw(QStringLiteral(" Сервер ОФД : ") + driver.ReadTableStr(DeviceTable::Ofd, 1, 1));
    report.AddRaw(QStringLiteral(" Порт ОФД   : ") + QString::number(driver.ReadTableInt(DeviceTable::Ofd, 1, 2)));
    report.AddRaw(QString());

    // Network field 1 non-zero reports a static address and zero a dynamic one.
    report.AddRaw(driver.ReadTableInt(DeviceTable::Network, 1, 1) != 0 ? QStringLiteral(" IP KKT     : Статический")
                                                     : QStringLiteral(" IP KKT     : Динамический"));
    // The address comes from Network fields 3 to 6; the Socks5 address below comes from fields 20
    // to 23, and its port from field 24.
    report.AddRaw(QStringLiteral(" IP ККТ     : ") + addressOf(driver, DeviceTable::Network, 3));
    report.AddRaw(QString());

    report.AddRaw(driver.ReadTableInt(DeviceTable::Network, 1, 19) != 0 ? QStringLiteral(" Socks5 клиент: Включен")
                                                      : QStringLiteral(" Socks5 клиент: Выключен"));
    report.AddRaw(QStringLiteral(" IP Socks5  : ") + addressOf(driver, DeviceTable::Network, 20));
    report.AddRaw(QStringLiteral(" Порт Socks5: ") + QString::number(driver.ReadTableInt(DeviceTable::Network, 1, 24)));
    report.AddRaw(QString());

    // The state of the named service as the IServiceQuery reports it.
    report.AddRaw(QStringLiteral(" Pelvor    : ") + ServiceStateText(services, QStringLiteral("Pelvor")));
}
