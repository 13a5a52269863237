/*
 * Serves the driver's connection-setup operations on the emulated register: exchange parameters
 * for each interface, waits on the line or on an open receipt, a stored list of logical devices,
 * the print server link, port unlocks and the device search. Exchange parameters and logical
 * devices live as compact JSON text in the device database's settings. They are read afresh on
 * each call and written back whole after a change, so no state is held between calls. A logical
 * device is known by its number. The active one is a separate setting, and setActiveLD copies its
 * line into the driver's connection properties through setConnectionSetting. Every handler returns
 * a ResultCodes value and is registered by name at the end.
 */
#include "driver/CommandCodes.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/PortLocks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

using namespace Emulator;

namespace {

constexpr const char *LogicalDevicesSetting = "LogicalDevices";
constexpr const char *ActiveLogicalDeviceSetting = "ActiveLogicalDevice";
constexpr const char *ExchangeParamsSetting = "ExchangeParams/%1";
// Baud rates here are indices 0 to 9, not bits per second, as in the search order below.
constexpr int32_t MaxBaudRateIndex = 9;
constexpr int32_t MaxComNumber = 256;
constexpr int32_t SerialInterface = 0;
// The values PortNumber may take when it chooses the interface whose exchange parameters are read
// or written; SerialInterface is one of them.
constexpr std::array<int32_t, 5> InterfaceCodes = {0, 1, 2, 3, 128};
// The rates a search tries, the usual ones first.
constexpr std::array<int32_t, 10> SearchedBaudRates = {6, 2, 4, 3, 5, 7, 8, 9, 1, 0};

// True for a rate index from 0 to MaxBaudRateIndex inclusive.
bool validBaudRate(int32_t index)
{
    return index >= 0 && index <= MaxBaudRateIndex;
}

// Ports 1 to MaxComNumber, the same range findDevice walks.
bool validComNumber(int32_t number)
{
    return number >= 1 && number <= MaxComNumber;
}

// ------------------------------------------------------------------------------ exchange parameters

struct ExchangeParams
{
    // Defaults that stay in force when nothing is stored for an interface or a key is missing,
    // through the toInt fallbacks below.
    int32_t baudRate = 6;
    int32_t timeout = 100;
    int32_t tcpPort = 7778;
};

// The settings key of one interface, e.g. interface 2 gives "ExchangeParams/2".
QString exchangeParamsName(int32_t interfaceCode)
{
    return QString::fromLatin1(ExchangeParamsSetting).arg(interfaceCode);
}

// Unset or unparsable setting text gives an empty JSON object, so each field keeps its default.
// For the serial interface the stored rate is never read back: the device's live line rate
// replaces it.
ExchangeParams storedExchangeParams(OperationContext &ctx, int32_t interfaceCode)
{
    ExchangeParams params;
    const QJsonObject stored =
        QJsonDocument::fromJson(ctx.device.database().setting(exchangeParamsName(interfaceCode)).toString().toUtf8()).object();
    params.baudRate = stored.value(QLatin1String("baudRate")).toInt(params.baudRate);
    params.timeout = stored.value(QLatin1String("timeout")).toInt(params.timeout);
    params.tcpPort = stored.value(QLatin1String("tcpPort")).toInt(params.tcpPort);
    // The serial interface runs at the rate the device's line is set to.
    if (interfaceCode == SerialInterface)
        params.baudRate = ctx.device.deviceBaudRate();
    return params;
}

// A PortNumber outside InterfaceCodes, e.g. 4, gives nullopt, which the callers turn into
// InvalidParameters.
std::optional<int32_t> selectedInterface(OperationContext &ctx)
{
    const int32_t code = ctx.props.get<ZelfaProperty::PortNumber>();
    if (std::ranges::find(InterfaceCodes, code) == InterfaceCodes.end())
        return std::nullopt;
    return code;
}

// The interface is checked before anything is sent; then the register is asked, so a line error is
// returned before any stored value is touched.
int32_t getExchangeParam(OperationContext &ctx)
{
    const std::optional<int32_t> interfaceCode = selectedInterface(ctx);
    if (!interfaceCode)
        return ResultCodes::InvalidParameters;
    if (const int32_t result = ctx.sendCommand(Command::ReadExchangeParams))
        return result;
    const ExchangeParams params = storedExchangeParams(ctx, *interfaceCode);
    ctx.props.set<ZelfaProperty::BaudRate>(params.baudRate);
    ctx.props.set<ZelfaProperty::Timeout>(params.timeout);
    ctx.props.set<ZelfaProperty::TCPPort>(params.tcpPort);
    // Answer data is two bytes: the rate index and the timeout's low byte, e.g. rate 6 and timeout
    // 100 give 06 64.
    ctx.setAnswerData(QByteArray(1, char(params.baudRate)) + QByteArray(1, char(params.timeout & 0xFF)));
    return ResultCodes::Ok;
}

// The command goes out first, so a line error wins over invalid values; only then are the ranges
// checked: rate 0 to 9, timeout 0 to 255, TCP port 1 to 65535.
int32_t setExchangeParam(OperationContext &ctx)
{
    const std::optional<int32_t> interfaceCode = selectedInterface(ctx);
    const ExchangeParams params{ctx.props.get<ZelfaProperty::BaudRate>(), ctx.props.get<ZelfaProperty::Timeout>(),
                                ctx.props.get<ZelfaProperty::TCPPort>()};
    // The driver sends the command on the line as it is open now and follows to the new rate afterwards.
    if (const int32_t result = ctx.sendRateChange(Command::SetExchangeParams))
        return result;
    if (!interfaceCode || !validBaudRate(params.baudRate) || params.timeout < 0 || params.timeout > 255
        || params.tcpPort < 1 || params.tcpPort > 65535)
        return ResultCodes::InvalidParameters;
    const QJsonObject stored{{QLatin1String("baudRate"), params.baudRate},
                             {QLatin1String("timeout"), params.timeout},
                             {QLatin1String("tcpPort"), params.tcpPort}};
    // The whole entry for the interface is replaced, so all three values are stored together even
    // when only one changed.
    ctx.device.database().setSetting(exchangeParamsName(*interfaceCode),
                                     QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
    // The device's serial line now runs at the new rate; a driver set to the old one loses it.
    if (*interfaceCode == SerialInterface)
        ctx.device.setDeviceLine(ctx.device.deviceComNumber(), params.baudRate);
    return ResultCodes::Ok;
}

// ------------------------------------------------------------------------------ waits

int32_t waitConnection(OperationContext &ctx)
{
    // Only a negative ConnectionTimeout is refused; the value is not otherwise used, and one short
    // status request decides the result.
    if (ctx.props.get<ZelfaProperty::ConnectionTimeout>() < 0)
        return ResultCodes::InvalidParameters;
    return ctx.sendCommand(Command::ShortStatus);
}

// Answers at once instead of waiting: ReceiptOpen while the receipt model holds an open receipt,
// Ok otherwise, after a short status that must succeed first.
int32_t waitForCheckClose(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ShortStatus))
        return result;
    // Nothing else closes the receipt while this call holds the device, so an open one outlasts any wait.
    return model(ctx).receipt.document() == ReceiptModel::Document::Receipt ? ResultCodes::ReceiptOpen : ResultCodes::Ok;
}

// ------------------------------------------------------------------------------ logical devices

struct LogicalDevice
{
    // Numbers handed out by addLD start at 1, so the active-device setting's 0 matches no stored
    // device.
    int32_t number = 0;
    QString name;
    int32_t comNumber = 1;
    int32_t baudRate = 6;
    QString computerName;
    int32_t timeout = 100;
};

// The list keeps its stored order, and a device's index is its position in it. A missing key reads
// as 0 or an empty string, not as the struct's defaults.
std::vector<LogicalDevice> storedLogicalDevices(OperationContext &ctx)
{
    std::vector<LogicalDevice> devices;
    const QJsonArray stored =
        QJsonDocument::fromJson(ctx.device.database().setting(QLatin1String(LogicalDevicesSetting)).toString().toUtf8()).array();
    for (const QJsonValue &value : stored) {
        const QJsonObject object = value.toObject();
        devices.push_back({object.value(QLatin1String("number")).toInt(), object.value(QLatin1String("name")).toString(),
                           object.value(QLatin1String("comNumber")).toInt(), object.value(QLatin1String("baudRate")).toInt(),
                           object.value(QLatin1String("computerName")).toString(),
                           object.value(QLatin1String("timeout")).toInt()});
    }
    return devices;
}

// Rewrites the whole list, so every change goes through a full read, edit and store.
void storeLogicalDevices(OperationContext &ctx, const std::vector<LogicalDevice> &devices)
{
    QJsonArray stored;
    for (const LogicalDevice &device : devices)
        stored.append(QJsonObject{{QLatin1String("number"), device.number},
                                  {QLatin1String("name"), device.name},
                                  {QLatin1String("comNumber"), device.comNumber},
                                  {QLatin1String("baudRate"), device.baudRate},
                                  {QLatin1String("computerName"), device.computerName},
                                  {QLatin1String("timeout"), device.timeout}});
    ctx.device.database().setSetting(QLatin1String(LogicalDevicesSetting),
                                     QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}

int32_t activeLogicalDevice(OperationContext &ctx)
{
    // 0 when no device has been made active or the active one was deleted.
    return ctx.device.database().setting(QLatin1String(ActiveLogicalDeviceSetting), 0).toInt();
}

// The parameters the driver's LD properties hold; nullopt when they are out of range.
std::optional<LogicalDevice> logicalDeviceOfProperties(OperationContext &ctx)
{
    // The number stays 0 here; each caller sets it. Names are trimmed, an empty name is refused,
    // and an empty computer name is allowed.
    LogicalDevice device;
    device.name = ctx.props.get<ZelfaProperty::LDName>().trimmed();
    device.comNumber = ctx.props.get<ZelfaProperty::LDComNumber>();
    device.baudRate = ctx.props.get<ZelfaProperty::LDBaudrate>();
    device.computerName = ctx.props.get<ZelfaProperty::LDComputerName>().trimmed();
    device.timeout = ctx.props.get<ZelfaProperty::LDTimeout>();
    if (device.name.isEmpty() || !validComNumber(device.comNumber) || !validBaudRate(device.baudRate)
        || device.timeout < 0)
        return std::nullopt;
    return device;
}

// Fills every LD property at once, with LDIndex as the device's position in the stored list.
void showLogicalDevice(OperationContext &ctx, const LogicalDevice &device, std::size_t index)
{
    ctx.props.set<ZelfaProperty::LDNumber>(device.number);
    ctx.props.set<ZelfaProperty::LDName>(device.name);
    ctx.props.set<ZelfaProperty::LDComNumber>(device.comNumber);
    ctx.props.set<ZelfaProperty::LDBaudrate>(device.baudRate);
    ctx.props.set<ZelfaProperty::LDComputerName>(device.computerName);
    ctx.props.set<ZelfaProperty::LDTimeout>(device.timeout);
    ctx.props.set<ZelfaProperty::LDIndex>(static_cast<int32_t>(index));
}

// Linear search for the first entry with this number.
std::optional<std::size_t> indexOfNumber(const std::vector<LogicalDevice> &devices, int32_t number)
{
    const auto found = std::ranges::find(devices, number, &LogicalDevice::number);
    if (found == devices.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - devices.begin());
}

// Runs an operation on the stored list; the count is answered whatever the outcome.
int32_t withLogicalDevices(OperationContext &ctx, const std::function<int32_t(std::vector<LogicalDevice> &)> &work)
{
    std::vector<LogicalDevice> devices = storedLogicalDevices(ctx);
    const int32_t result = work(devices);
    // Set after the work runs, so the count reflects an add or delete and is answered even when
    // the work failed.
    ctx.props.set<ZelfaProperty::LDCount>(static_cast<int32_t>(devices.size()));
    return result;
}

// The new number is one more than the highest stored, so gaps are not filled: numbers 1 and 3 give
// 4, an empty list gives 1, and deleting the highest lets its number be handed out again.
int32_t addLD(OperationContext &ctx)
{
    return withLogicalDevices(ctx, [&](std::vector<LogicalDevice> &devices) {
        std::optional<LogicalDevice> device = logicalDeviceOfProperties(ctx);
        if (!device)
            return ResultCodes::InvalidParameters;
        int32_t highest = 0;
        for (const LogicalDevice &existing : devices)
            highest = std::max(highest, existing.number);
        // At the largest int32 no next number exists.
        if (highest == std::numeric_limits<int32_t>::max())
            return ResultCodes::AccumulationOverflow;
        device->number = highest + 1;
        devices.push_back(*device);
        storeLogicalDevices(ctx, devices);
        showLogicalDevice(ctx, *device, devices.size() - 1);
        return ResultCodes::Ok;
    });
}

// Deleting the active device clears the active setting to 0, after which getActiveLD answers
// InvalidParameters; the connection properties it once set stay as they are.
int32_t deleteLD(OperationContext &ctx)
{
    return withLogicalDevices(ctx, [&](std::vector<LogicalDevice> &devices) {
        const int32_t number = ctx.props.get<ZelfaProperty::LDNumber>();
        const std::optional<std::size_t> index = indexOfNumber(devices, number);
        if (!index)
            return ResultCodes::InvalidParameters;
        devices.erase(devices.begin() + static_cast<std::ptrdiff_t>(*index));
        storeLogicalDevices(ctx, devices);
        if (activeLogicalDevice(ctx) == number)
            ctx.device.database().setSetting(QLatin1String(ActiveLogicalDeviceSetting), 0);
        return ResultCodes::Ok;
    });
}

int32_t getCountLD(OperationContext &ctx)
{
    return withLogicalDevices(ctx, [](std::vector<LogicalDevice> &) { return ResultCodes::Ok; });
}

// LDIndex is a position from 0 to count minus 1, e.g. 0, 1, 2 for three devices; positions shift
// after a delete.
int32_t enumLD(OperationContext &ctx)
{
    return withLogicalDevices(ctx, [&](std::vector<LogicalDevice> &devices) {
        const int32_t index = ctx.props.get<ZelfaProperty::LDIndex>();
        if (index < 0 || index >= static_cast<int32_t>(devices.size()))
            return ResultCodes::InvalidParameters;
        showLogicalDevice(ctx, devices[static_cast<std::size_t>(index)], static_cast<std::size_t>(index));
        return ResultCodes::Ok;
    });
}

// Replaces the whole entry from the LD properties but keeps its number. The connection properties
// are left alone even when this device is the active one.
int32_t setParamLD(OperationContext &ctx)
{
    return withLogicalDevices(ctx, [&](std::vector<LogicalDevice> &devices) {
        const int32_t number = ctx.props.get<ZelfaProperty::LDNumber>();
        const std::optional<std::size_t> index = indexOfNumber(devices, number);
        std::optional<LogicalDevice> device = logicalDeviceOfProperties(ctx);
        if (!index || !device)
            return ResultCodes::InvalidParameters;
        device->number = number;
        devices[*index] = *device;
        storeLogicalDevices(ctx, devices);
        return ResultCodes::Ok;
    });
}

int32_t getParamLD(OperationContext &ctx)
{
    return withLogicalDevices(ctx, [&](std::vector<LogicalDevice> &devices) {
        const std::optional<std::size_t> index = indexOfNumber(devices, ctx.props.get<ZelfaProperty::LDNumber>());
        if (!index)
            return ResultCodes::InvalidParameters;
        showLogicalDevice(ctx, devices[*index], *index);
        return ResultCodes::Ok;
    });
}

// The driver's connection settings, kept as a setting only when they change.
template <ZelfaProperty P>
void setConnectionSetting(OperationContext &ctx, const ZelfaCpp<propertyType(P)> &value)
{
    // Saved only when the value differs from the property's current one, but the property is
    // always set.
    if (ctx.props.get<P>() != value)
        ctx.device.saveSetting(P, ZelfaValue::toVariant(value));
    ctx.props.set<P>(value);
}

// The connection settings come from the stored entry, not from the LD properties of the call.
int32_t setActiveLD(OperationContext &ctx)
{
    return withLogicalDevices(ctx, [&](std::vector<LogicalDevice> &devices) {
        const std::optional<std::size_t> index = indexOfNumber(devices, ctx.props.get<ZelfaProperty::LDNumber>());
        if (!index)
            return ResultCodes::InvalidParameters;
        const LogicalDevice &device = devices[*index];
        ctx.device.database().setSetting(QLatin1String(ActiveLogicalDeviceSetting), device.number);
        // The driver connects through the active device from now on.
        setConnectionSetting<ZelfaProperty::ComNumber>(ctx, device.comNumber);
        setConnectionSetting<ZelfaProperty::BaudRate>(ctx, device.baudRate);
        setConnectionSetting<ZelfaProperty::Timeout>(ctx, device.timeout);
        // An empty computer name leaves the driver's ComputerName as it was.
        if (!device.computerName.isEmpty())
            setConnectionSetting<ZelfaProperty::ComputerName>(ctx, device.computerName);
        showLogicalDevice(ctx, device, *index);
        return ResultCodes::Ok;
    });
}

int32_t getActiveLD(OperationContext &ctx)
{
    return withLogicalDevices(ctx, [&](std::vector<LogicalDevice> &devices) {
        // Looks up the stored active number; 0 or a number no longer in the list gives
        // InvalidParameters.
        const std::optional<std::size_t> index = indexOfNumber(devices, activeLogicalDevice(ctx));
        if (!index)
            return ResultCodes::InvalidParameters;
        showLogicalDevice(ctx, devices[*index], *index);
        return ResultCodes::Ok;
    });
}

// ------------------------------------------------------------------------------ print server and ports

// The print server runs beside the emulated device, on this computer.
bool isThisComputer(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || trimmed == QLatin1String("127.0.0.1")
           || trimmed == QLatin1String(".") || trimmed.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

// ServerConnected follows the comparison; no request is sent anywhere.
int32_t serverConnect(OperationContext &ctx)
{
    const bool reached = isThisComputer(ctx.props.get<ZelfaProperty::ComputerName>());
    ctx.props.set<ZelfaProperty::ServerConnected>(reached);
    return reached ? ResultCodes::Ok : ResultCodes::NoConnection;
}

int32_t serverDisconnect(OperationContext &ctx)
{
    ctx.props.set<ZelfaProperty::ServerConnected>(false);
    return ResultCodes::Ok;
}

int32_t adminUnlockPort(OperationContext &ctx)
{
    // Releases the lock of the port the driver is set to now, whoever holds it.
    PortLocks::release(ctx, PortLocks::currentPort(ctx));
    return ResultCodes::Ok;
}

int32_t adminUnlockPorts(OperationContext &ctx)
{
    PortLocks::releaseAll(ctx);
    return ResultCodes::Ok;
}

// ------------------------------------------------------------------------------ device search

// Probes every serial port at every rate, skipping ports another program holds, until the device answers.
int32_t findDevice(OperationContext &ctx)
{
    // Only the pair matching the emulated device's own line answers. E.g. with the device on port
    // 3 at rate 6, ports 1 and 2 are tried through and skipped, and port 3 stops at 6, the first
    // rate tried. A port another program holds is skipped, even the device's own, and then the
    // search ends in NoConnection.
    const int32_t deviceCom = ctx.device.deviceComNumber();
    const int32_t deviceBaud = ctx.device.deviceBaudRate();
    for (int32_t com = 1; com <= MaxComNumber; ++com) {
        if (PortLocks::heldByOther(ctx, PortLocks::serialPort(com)))
            continue;
        for (int32_t baud : SearchedBaudRates) {
            if (com != deviceCom || baud != deviceBaud)
                continue;
            // The found line becomes the driver's connection before the short status whose result
            // is returned.
            setConnectionSetting<ZelfaProperty::ConnectionType>(ctx, SerialInterface);
            setConnectionSetting<ZelfaProperty::ComNumber>(ctx, com);
            setConnectionSetting<ZelfaProperty::BaudRate>(ctx, baud);
            return ctx.sendCommand(Command::ShortStatus);
        }
    }
    ctx.props.set<ZelfaProperty::Connected>(false);
    return ResultCodes::NoConnection;
}

} // namespace

// Binds each setup operation to its handler in the driver's operation table.
void registerConnectionSetupOperations(OperationTable &table)
{
    table.add(ZelfaOperation::GetExchangeParam, getExchangeParam);
    table.add(ZelfaOperation::SetExchangeParam, setExchangeParam);
    table.add(ZelfaOperation::WaitConnection, waitConnection);
    table.add(ZelfaOperation::WaitForCheckClose, waitForCheckClose);
    table.add(ZelfaOperation::AddLD, addLD);
    table.add(ZelfaOperation::DeleteLD, deleteLD);
    table.add(ZelfaOperation::GetCountLD, getCountLD);
    table.add(ZelfaOperation::EnumLD, enumLD);
    table.add(ZelfaOperation::SetParamLD, setParamLD);
    table.add(ZelfaOperation::GetParamLD, getParamLD);
    table.add(ZelfaOperation::SetActiveLD, setActiveLD);
    table.add(ZelfaOperation::GetActiveLD, getActiveLD);
    table.add(ZelfaOperation::ServerConnect, serverConnect);
    table.add(ZelfaOperation::ServerDisconnect, serverDisconnect);
    table.add(ZelfaOperation::AdminUnlockPort, adminUnlockPort);
    table.add(ZelfaOperation::AdminUnlockPorts, adminUnlockPorts);
    table.add(ZelfaOperation::FindDevice, findDevice);
}
