/*
 * Emulates the register's full status, short status and device metrics queries. Each sends its
 * command through the context and, only when that returns 0, fills the driver's properties from
 * the stored device model and the model profile. The mode is chosen in order: an open document,
 * then a closed shift, then an open shift split by whether 24 hours have passed. The same mode is
 * the first byte of the two-byte answer. Over a TCP socket, the full status first checks the host
 * and port against the register's network tables.
 */
#include "driver/CommandCodes.h"
#include "driver/DeviceTableNumbers.h"
#include "driver/emulator/DeviceStatusOperations.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/PeripheralOperations.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Emulator;

namespace {

enum Mode { ShiftOpen = 2, ShiftOver24Hours = 3, ShiftClosed = 4, DocumentOpen = 8 };

// The document is checked first, so a receipt open in a shift past 24 hours still reports
// DocumentOpen.
int ecrMode(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    if (m.receipt.document() != ReceiptModel::Document::None)
        return DocumentOpen;
    if (!m.shift.isOpen())
        return ShiftClosed;
    // A shift opened at 09:00 and asked about at 09:00 the next day gives secsTo 86400, which
    // meets the limit, so the mode is ShiftOver24Hours.
    return m.shift.isOver24Hours(ctx.device.now()) ? ShiftOver24Hours : ShiftOpen;
}

QString modeDescription(int mode)
{
    switch (mode) {
    case ShiftOpen: return QCoreApplication::translate("Emulator", "Открытая смена, 24 часа не кончились");
    case ShiftOver24Hours: return QCoreApplication::translate("Emulator", "Открытая смена, 24 часа кончились");
    case ShiftClosed: return QCoreApplication::translate("Emulator", "Закрытая смена");
    // Reached by DocumentOpen, the only other mode ecrMode returns.
    default: return QCoreApplication::translate("Emulator", "Открытый документ");
    }
}

// In an open document: 0-3 the receipt type, 4 a non-fiscal document.
int modeStatus(OperationContext &ctx)
{
    const ReceiptModel &receipt = model(ctx).receipt;
    if (receipt.document() == ReceiptModel::Document::NonFiscal)
        return 4;
    // A fiscal document without an open receipt reports 0.
    return receipt.isReceiptOpen() ? static_cast<int>(receipt.type()) : 0;
}

void setModeProperties(OperationContext &ctx)
{
    const int mode = ecrMode(ctx);
    ctx.props.set<ZelfaProperty::ECRMode>(mode);
    ctx.props.set<ZelfaProperty::ECRModeDescription>(modeDescription(mode));
    ctx.props.set<ZelfaProperty::ECRModeStatus>(modeStatus(ctx));
    // Paper is reported as present and the advanced mode as 0 on every call.
    ctx.props.set<ZelfaProperty::ECRAdvancedMode>(0);
    ctx.props.set<ZelfaProperty::ECRAdvancedModeDescription>(QCoreApplication::translate("Emulator", "Бумага есть"));
    ctx.props.set<ZelfaProperty::QuantityOfOperations>(model(ctx).receipt.operationCount());
    ctx.props.set<ZelfaProperty::ReceiptRibbonIsPresent>(true);
    ctx.props.set<ZelfaProperty::IsFM24HoursOver>(mode == ShiftOver24Hours);
    ctx.props.set<ZelfaProperty::IsFMSessionOpen>(model(ctx).shift.isOpen());
    // The answer is the mode byte followed by a zero byte, so a closed shift answers 04 00.
    ctx.setAnswerData(QByteArray(1, char(mode)) + QByteArray(1, 0));
}

namespace Network {
constexpr int32_t TCPSocketConnection = 6;
constexpr int FirstAddressField = 3;
constexpr int NetworkOnField = 3;
constexpr int PortField = 4;
}

// Over a TCP socket the register answers only on its own network address (or this computer's loopback
// name) and on the port of its network settings, with its network switched on.
bool answersOnNetwork(OperationContext &ctx)
{
    // Any other connection type always answers.
    if (ctx.props.get<ZelfaProperty::ConnectionType>() != Network::TCPSocketConnection)
        return true;
    const DeviceTables &tables = model(ctx).tables;
    QStringList octets;
    // Row 1 of the network table holds the address in four fields from field 3 on. Fields holding
    // 192, 168, 1 and 10 join to 192.168.1.10.
    for (int i = 0; i < 4; ++i)
        octets << QString::number(tables.value(DeviceTable::Network, 1, Network::FirstAddressField + i).toLongLong());
    // Trimmed, so spaces around the configured name do not break the match.
    const QString host = ctx.props.get<ZelfaProperty::ComputerName>().trimmed();
    const bool addressed = host == octets.join(QLatin1Char('.')) || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                           || host == QLatin1String("127.0.0.1");
    // The on flag is field 3 and the port is field 4 of row 1 of the interfaces table, and all
    // three tests must pass.
    return addressed && tables.value(DeviceTable::NetworkInterfaces, 1, Network::NetworkOnField).toLongLong() != 0
           && ctx.props.get<ZelfaProperty::TCPPort>() == tables.value(DeviceTable::NetworkInterfaces, 1, Network::PortField).toLongLong();
}

int32_t getECRStatus(OperationContext &ctx)
{
    // Checked before the command is sent, so a mismatch sends nothing; the short status and
    // metrics do no such check.
    if (!answersOnNetwork(ctx))
        return ResultCodes::NoConnection;
    // A non-zero result from the exchange is passed on with the properties untouched.
    if (const int32_t result = ctx.sendCommand(Command::Status))
        return result;
    setModeProperties(ctx);
    DeviceModel &m = model(ctx);
    const QDateTime now = ctx.device.now();
    ctx.props.set<ZelfaProperty::ECRSoftVersion>(QStringLiteral("C.4"));
    ctx.props.set<ZelfaProperty::ECRBuild>(700);
    ctx.props.set<ZelfaProperty::ECRDate>(TDateTime::fromDate(now.date()));
    ctx.props.set<ZelfaProperty::ECRTime>(TDateTime::fromTime(now.time()));
    // The driver also answers the clock in Date and Time, as the status pages read it.
    ctx.props.set<ZelfaProperty::Date>(TDateTime::fromDate(now.date()));
    ctx.props.set<ZelfaProperty::Time>(TDateTime::fromTime(now.time()));
    ctx.props.set<ZelfaProperty::SessionNumber>(m.shift.number());
    // The last fiscal document's number plus one, so 41 after 40.
    ctx.props.set<ZelfaProperty::OpenDocumentNumber>(m.fiscal.lastDocumentNumber() + 1);
    // The fiscal storage's table number comes from the model profile, and its serial is field 1 of
    // row 1 of that table.
    const int fnTable = ctx.device.profile().parameters.value(TableModelParameter::FiscalStorage).value.toInt();
    ctx.props.set<ZelfaProperty::SerialNumber>(m.tables.value(fnTable, 1, 1).toString());
    const auto &registrations = m.fiscal.registrations();
    // The latest registration's INN, or an empty one before any registration.
    ctx.props.set<ZelfaProperty::INN>(registrations.empty() ? QString() : registrations.back().inn);
    ctx.props.set<ZelfaProperty::IsDrawerOpen>(drawerOpen(ctx));
    answerStatusDetails(ctx);
    return ResultCodes::Ok;
}

int32_t getShortECRStatus(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ShortStatus))
        return result;
    setModeProperties(ctx);
    // The voltages are fixed values.
    ctx.props.set<ZelfaProperty::BatteryVoltage>(3.1);
    ctx.props.set<ZelfaProperty::PowerSourceVoltage>(24.2);
    answerShortStatusDetails(ctx);
    return ResultCodes::Ok;
}

int32_t getDeviceMetrics(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::DeviceType))
        return result;
    ctx.props.set<ZelfaProperty::UModel>(ctx.device.profile().uModel);
    ctx.props.set<ZelfaProperty::ModelIndex>(ctx.device.profile().modelIndex);
    ctx.props.set<ZelfaProperty::UDescription>(ctx.device.profile().uDescription);
    // Type, protocol version and code page are fixed; only the model, index and description come
    // from the profile.
    ctx.props.set<ZelfaProperty::UMajorType>(0);
    ctx.props.set<ZelfaProperty::UMinorType>(0);
    ctx.props.set<ZelfaProperty::UMajorProtocolVersion>(1);
    ctx.props.set<ZelfaProperty::UMinorProtocolVersion>(0);
    ctx.props.set<ZelfaProperty::UCodePage>(0);
    answerMetricsDetails(ctx);
    return ResultCodes::Ok;
}

} // namespace

void registerStatusOperations(OperationTable &table)
{
    table.add(ZelfaOperation::GetECRStatus, getECRStatus);
    table.add(ZelfaOperation::GetShortECRStatus, getShortECRStatus);
    table.add(ZelfaOperation::GetDeviceMetrics, getDeviceMetrics);
}
