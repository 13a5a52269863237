#include "EmulatedRegister.h"

#include "driver/emulator/CommandLayouts.h"
#include "driver/emulator/DamagedStore.h"
#include "driver/emulator/DeviceStatusOperations.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/PeripheralOperations.h"
#include "driver/emulator/PrintableText.h"
#include "driver/emulator/RegisterLimits.h"
#include "driver/emulator/ResultCodes.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/StoredRecord.h"
#include "driver/Exceptions.h"
#include "driver/ZelfaFactory.h"
#include "driver/HexConversion.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>

namespace {

constexpr DispId AssignedPropertyBase = 300000;
constexpr DispId OperationBase = 400000;
constexpr DispId ArgumentOperationBase = 500000;
constexpr uint8_t Stx = 0x02;

constexpr int32_t SysAdminOperator = 30;

// Driver settings kept across objects and program runs, as an installed driver keeps its own.
constexpr ZelfaProperty PersistentSettings[] = {
    ZelfaProperty::ConnectionType, ZelfaProperty::ComNumber,   ZelfaProperty::BaudRate,
    ZelfaProperty::ComputerName,   ZelfaProperty::IPAddress,   ZelfaProperty::TCPPort,
    ZelfaProperty::Timeout,        ZelfaProperty::Password,    ZelfaProperty::SysAdminPassword,
    ZelfaProperty::ProtocolType,   ZelfaProperty::UseIPAddress, ZelfaProperty::ConnectionTimeout,
};

// Payment-manager settings, kept only when SaveParams asks for it.
constexpr ZelfaProperty SavedParams[] = {
    ZelfaProperty::NorbixCashRegisterCode, ZelfaProperty::NorbixServerURL, ZelfaProperty::NorbixProcessingID,
    ZelfaProperty::NorbixKDevice,          ZelfaProperty::NorbixUseQRDisplay,
};

QString settingName(ZelfaProperty property)
{
    return QString::fromLatin1(ZelfaCatalogue::info(property).name);
}

QVariant fromStored(ZelfaType type, const QVariant &stored)
{
    switch (type) {
    case ZelfaType::Integer:
    case ZelfaType::TOleEnum: return QVariant::fromValue(static_cast<int32_t>(stored.toInt()));
    case ZelfaType::WordBool: return QVariant::fromValue(stored.toBool());
    case ZelfaType::WideString: return QVariant::fromValue(stored.toString());
    default: return {};
    }
}

uint8_t lrc(const QByteArray &body)
{
    uint8_t sum = 0;
    for (char c : body)
        sum ^= static_cast<uint8_t>(c);
    return sum;
}

QByteArray frame(const QByteArray &body)
{
    QByteArray result;
    result.append(char(Stx));
    result.append(char(body.size() & 0xFF));
    result.append(body);
    result.append(char(lrc(QByteArray(1, char(body.size() & 0xFF)) + body)));
    return result;
}

QByteArray commandBytes(uint16_t command)
{
    QByteArray bytes;
    if (command > 0xFF)
        bytes.append(char(command >> 8));
    bytes.append(char(command & 0xFF));
    return bytes;
}

EmulatedRegister::PropertiesDialog &propertiesDialog()
{
    static EmulatedRegister::PropertiesDialog dialog;
    return dialog;
}

EmulatedRegister::TablesDialog &tablesDialog()
{
    static EmulatedRegister::TablesDialog dialog;
    return dialog;
}

// A dialog needs the user-interface thread of the application.
EmulatedRegister::DamagedStateQuestion &damagedStateQuestion()
{
    static EmulatedRegister::DamagedStateQuestion question;
    return question;
}

// A receipt of any type (a correction one too), a non-fiscal document, or a fiscal storage document begun
// and not yet ended.
bool documentOpenOnRegister(const DeviceModel &model)
{
    return model.receipt.document() != ReceiptModel::Document::None
           || model.fiscal.openDocument() != FiscalStorage::NoDocument;
}

bool onUserInterfaceThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString ofdStopped(bool pointToSettings)
{
    return pointToSettings ? QCoreApplication::translate("EmulatorStore",
                                                         "Эмулятор ККТ не может передать его в ОФД и не выполняет "
                                                         "команды; сбросить эмулятор к заводскому состоянию можно в "
                                                         "его настройках.")
                           : QCoreApplication::translate("EmulatorStore",
                                                         "Эмулятор ККТ не может передать его в ОФД и не выполняет "
                                                         "команды.");
}

// The damage as the question shows it: the question offers the reset itself, so the words that send the user to the
// settings for it go.
QString withoutPointerToSettings(QString damage)
{
    damage.replace(QCoreApplication::translate("EmulatorStore", "Файл не изменён; сбросить эмулятор к заводскому "
                                                                "состоянию можно в его настройках."),
                   QCoreApplication::translate("EmulatorStore", "Файл не изменён."));
    return damage.replace(ofdStopped(true), ofdStopped(false));
}

// The installed damaged-state question, asked where it can be: the name the file's copy is kept under when the user
// agrees, none otherwise.
std::optional<QString> askToReset(const QString &path, const QString &damage)
{
    if (!damagedStateQuestion() || !onUserInterfaceThread())
        return std::nullopt;
    const QString keptName = DamagedStore::keptName(path);
    const QString kept = QCoreApplication::translate("EmulatorStore",
                                                     "При сбросе копия файла сохранится рядом под именем «%1», а в "
                                                     "самом файле эмулятор начнёт заново, с теми настройками драйвера, "
                                                     "которые удастся из него прочитать; программы, которые с ним "
                                                     "работают, продолжат уже с новым состоянием.")
                             .arg(keptName);
    if (!damagedStateQuestion()(withoutPointerToSettings(damage) + QStringLiteral("\n\n") + kept))
        return std::nullopt;
    return keptName;
}

// A call that throws answers no result: ResultCode and its description say why it failed, and the frames are the
// request it sent, if any, with no answer; never those of the call before.
void recordFailedCall(PropertyStore &props, const OperationContext &context, const EDispatchError &failure)
{
    props.set<ZelfaProperty::ResultCode>(failure.hresult());
    props.set<ZelfaProperty::ResultCodeDescription>(failure.message());
    props.set<ZelfaProperty::ECRInput>(BytesToHex(context.requestFrame()));
    props.set<ZelfaProperty::ECROutput>(QString());
}

// The damage again, of its own kind, with the words that name its note.
[[noreturn]] void throwDamage(const EStoredRecordError &damage, const QString &text)
{
    if (dynamic_cast<const EStoredFileError *>(&damage))
        throw EStoredFileError(text);
    throw EStoredRecordError(text);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------

OperationContext::OperationContext(EmulatedRegister &device, PropertyStore &properties)
    : device(device), props(properties)
{
}

int32_t OperationContext::sendCommand(uint16_t command, const QByteArray &parameters, PasswordKind password)
{
    const CommandLayout *layout = CommandLayouts::find(command, device.profile());
    if (layout && layout->selector)
        throw std::logic_error("Command " + std::to_string(command) + " is sent without its sub-command");
    return send(command, layout, parameters, password);
}

int32_t OperationContext::sendSubCommand(uint16_t command, uint8_t selector, PasswordKind password)
{
    const CommandLayout *layout = CommandLayouts::find(command, selector, device.profile());
    if (!layout && CommandLayouts::find(command, device.profile()))
        throw std::logic_error("Command " + std::to_string(command) + " has no sub-command " + std::to_string(selector));
    return send(command, layout, {}, password);
}

int32_t OperationContext::send(uint16_t command, const CommandLayout *layout, const QByteArray &parameters, PasswordKind password)
{
    const bool listed = std::any_of(CommandLayouts::all().begin(), CommandLayouts::all().end(),
                                    [command](const CommandLayout &known) { return known.code == command; });
    if (!listed)
        throw std::logic_error("Command " + std::to_string(command) + " has no layout");
    // A model that does not serve a listed code gets the code alone.
    if (!layout && (!parameters.isEmpty() || password != PasswordKind::None))
        throw std::logic_error("Command " + std::to_string(command) + " is sent with data this model does not serve");
    if (layout) {
        // A listed command is built from its layout alone, so the raw exchange decodes what a typed call sends.
        // An operator command may carry the administrator's password: the frame has the same four bytes.
        // Bytes the operation makes itself (a TLV, a code) are the parameters of a command that ends in them.
        const bool administratorInstead = layout->password == PasswordKind::Operator && password == PasswordKind::SysAdmin;
        if ((!parameters.isEmpty() && !CommandLayouts::endsInBytes(*layout))
            || (password != PasswordKind::Operator && password != layout->password && !administratorInstead))
            throw std::logic_error("Command " + std::to_string(command) + " is sent unlike its layout");
        if (!administratorInstead)
            password = layout->password;
    }
    const int32_t passwordValue = props.value(CommandLayouts::passwordProperty(password)).toInt();
    FCommand = command;
    FLayout = layout;
    FAnswerData.clear();
    FRawAnswerBody.reset();
    FRequestBody = commandBytes(command);
    if (layout) {
        const std::optional<QByteArray> body =
            CommandLayouts::encodeRequest(*layout, passwordValue, props, device.model().tables, parameters);
        if (!body) {
            // A value the command has no room for: the driver refuses it before anything is sent.
            FExchanged = false;
            return ResultCodes::InvalidParameters;
        }
        FRequestBody.append(*body);
    }
    FExchanged = true;

    if (!lineAnswers()) {
        // Nothing answers on that port or rate: no frame comes back.
        FExchanged = false;
        return ResultCodes::NoConnection;
    }
    if (password == PasswordKind::None)
        return ResultCodes::Ok;
    if (password == PasswordKind::TaxInspector) {
        if (passwordValue != device.model().legacyMemory.taxPassword())
            return ResultCodes::WrongPassword;
        props.set<ZelfaProperty::EnteredTaxPassword>(passwordValue);
        return ResultCodes::Ok;
    }
    const int32_t operatorNumber = password == PasswordKind::SysAdmin
                                       ? (passwordValue == device.sysAdminPassword() ? SysAdminOperator : 0)
                                       : device.operatorOfPassword(passwordValue);
    if (operatorNumber == 0)
        return ResultCodes::WrongPassword;
    props.set<ZelfaProperty::OperatorNumber>(operatorNumber);
    return ResultCodes::Ok;
}

int32_t OperationContext::sendRateChange(uint16_t command)
{
    FLineKeptOpen = true;
    const int32_t result = sendCommand(command);
    FLineKeptOpen = false;
    return result;
}

bool OperationContext::lineAnswers()
{
    const bool answers = FLineKeptOpen ? device.answersOnCurrentPort() : device.answersOnCurrentLine();
    props.set<ZelfaProperty::Connected>(answers);
    return answers;
}

QByteArray OperationContext::answerData() const
{
    return FLayout && !FLayout->answer.empty() ? CommandLayouts::encodeAnswer(*FLayout, props) : FAnswerData;
}

void OperationContext::recordRawExchange(const QByteArray &requestBody, const QByteArray &answerBody)
{
    FExchanged = true;
    FLayout = nullptr;
    FRequestBody = requestBody;
    FRawAnswerBody = answerBody;
}

QByteArray OperationContext::requestFrame() const
{
    return FExchanged ? frame(FRequestBody) : QByteArray();
}

QByteArray OperationContext::answerFrame(int32_t resultCode) const
{
    if (!FExchanged)
        return {};
    if (FRawAnswerBody)
        return FRawAnswerBody->isEmpty() ? QByteArray() : frame(*FRawAnswerBody);
    QByteArray body = commandBytes(FCommand);
    body.append(char(resultCode & 0xFF));
    if (resultCode == ResultCodes::Ok)
        body.append(answerData());
    return frame(body);
}

// ---------------------------------------------------------------------------------------------------------

void OperationTable::add(ZelfaOperation operation, OperationHandler handler, StoredAccess access)
{
    // Two groups answering one operation would let registration order decide silently.
    if (FHandlers.contains(static_cast<int>(operation)))
        throw std::logic_error(std::string("Operation registered twice: ") + ZelfaCatalogue::info(operation).name);
    FHandlers.insert(static_cast<int>(operation), std::move(handler));
    if (access != StoredAccess::Writes)
        FAccess.insert(static_cast<int>(operation), access);
}

const OperationHandler *OperationTable::find(ZelfaOperation operation) const
{
    const auto it = FHandlers.constFind(static_cast<int>(operation));
    return it == FHandlers.cend() ? nullptr : &it.value();
}

// ---------------------------------------------------------------------------------------------------------

EmulatedRegister::EmulatedRegister(EmulatorOptions options)
    : FHostClock(std::move(options.clock)),
      FRandom(options.seed ? QRandomGenerator(*options.seed) : QRandomGenerator(QRandomGenerator::system()->generate()))
{
    const auto properties = ZelfaCatalogue::properties();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const DispId id = properties[i].fixedDispId != 0 ? properties[i].fixedDispId
                                                         : AssignedPropertyBase + static_cast<DispId>(i);
        FPropertyByDispId.insert(id, static_cast<int>(i));
    }

    // Defaults of an installed driver that was never set up: serial, COM1, 115200 baud.
    FProps.set<ZelfaProperty::ConnectionType>(0);
    FProps.set<ZelfaProperty::ComNumber>(1);
    FProps.set<ZelfaProperty::BaudRate>(6);
    FProps.set<ZelfaProperty::Timeout>(100);
    FProps.set<ZelfaProperty::TCPPort>(7778);
    FProps.set<ZelfaProperty::IPAddress>(QStringLiteral("192.168.137.111"));
    FProps.set<ZelfaProperty::ComputerName>(QStringLiteral("localhost"));
    FProps.set<ZelfaProperty::ConnectionTimeout>(1000);
    FProps.set<ZelfaProperty::Password>(SysAdminOperator);
    FProps.set<ZelfaProperty::SysAdminPassword>(SysAdminOperator);
    FProps.set<ZelfaProperty::ResultCodeDescription>(ResultCodes::description(ResultCodes::Ok));
    FProps.set<ZelfaProperty::UseReceiptRibbon>(true);
    FProps.set<ZelfaProperty::UseJournalRibbon>(true);
    openStore(options.databasePath.isEmpty() ? EmulatorDatabase::defaultPath() : options.databasePath);
    // A driver asks a register it reaches for its status when it starts.
    if (answersOnCurrentLine())
        Emulator::answerNumberFormat(FProps, *FProfile);

    registerEmulatorOperations(FOperations);
}

EmulatedRegister::~EmulatedRegister() = default;

void EmulatedRegister::openStore(const QString &path)
{
    auto store = std::make_unique<RegisterStore>(path, FRandom);
    FStore.swap(store);
    store.reset();
    loadSettings();
    loadDeviceLine();
}

std::optional<QString> EmulatedRegister::resetDamagedStore(const QString &keptName, const StoreFileLocks::Damage &damage)
{
    const QString path = database().path();
    // The register goes on with its store until the file is reset; then it takes a new store on the same file.
    const DamagedStore::ResetResult reset =
        DamagedStore::resetInPlace(path, keptName, {damage.file, damage.resetId}, FRandom);
    openStore(path);
    // Another program reset the file: the damage this program met is forgotten with it (DamagedStore::resetInPlace).
    if (reset.outcome == DamagedStore::ResetOutcome::AlreadyReset)
        return std::nullopt;
    return reset.keptCopy;
}

void EmulatedRegister::setDriverVersion(bool legacy)
{
    const int32_t minor = legacy ? 13 : 15;
    const int32_t build = legacy ? 593 : 700;
    FProps.set<ZelfaProperty::DriverMajorVersion>(4);
    FProps.set<ZelfaProperty::DriverMinorVersion>(minor);
    FProps.set<ZelfaProperty::DriverRelease>(0);
    FProps.set<ZelfaProperty::DriverBuild>(build);
    FProps.set<ZelfaProperty::DriverVersion>(QStringLiteral("4.%1.0.%2").arg(minor).arg(build));
}

bool EmulatedRegister::reportsLegacyDriverVersion() const
{
    return FStore->database().setting(QLatin1String(ReportLegacyDriverVersionSetting), false).toBool();
}

void EmulatedRegister::setReportLegacyDriverVersion(bool legacy)
{
    std::lock_guard lock(FMutex);
    database().setSetting(QLatin1String(ReportLegacyDriverVersionSetting), legacy);
    setDriverVersion(legacy);
}

EmulatedRegister::OSUSupport EmulatedRegister::osuSupport() const
{
    const int stored = FStore->database().setting(QLatin1String(OSUSupportSetting), 0).toInt();
    return stored >= 0 && stored <= static_cast<int>(OSUSupport::NotInFirmware) ? static_cast<OSUSupport>(stored)
                                                                                : OSUSupport::Supported;
}

void EmulatedRegister::setOSUSupport(OSUSupport support)
{
    std::lock_guard lock(FMutex);
    database().setSetting(QLatin1String(OSUSupportSetting), static_cast<int>(support));
}

void EmulatedRegister::loadSettings()
{
    setDriverVersion(reportsLegacyDriverVersion());
    const auto load = [this](std::span<const ZelfaProperty> properties) {
        for (ZelfaProperty property : properties) {
            const QVariant stored = database().setting(settingName(property));
            if (stored.isValid() && !stored.isNull())
                FProps.setValue(property, fromStored(ZelfaCatalogue::info(property).type, stored));
        }
    };
    load(PersistentSettings);
    load(SavedParams);
    FProfile = &FStore->profile();
    FProps.set<ZelfaProperty::UModel>(FProfile->uModel);
    FProps.set<ZelfaProperty::ModelIndex>(FProfile->modelIndex);
    FProps.set<ZelfaProperty::UDescription>(FProfile->uDescription);
}

void EmulatedRegister::loadDeviceLine()
{
    const auto stored = [this](const char *name, int32_t driverValue) {
        const QVariant value = database().setting(QLatin1String(name));
        if (value.isValid() && !value.isNull())
            return static_cast<int32_t>(value.toInt());
        // A database from before the device had a line of its own: it sits where the driver was set up.
        database().setSetting(QLatin1String(name), driverValue);
        return driverValue;
    };
    FDeviceComNumber = stored(DeviceComNumberSetting, FProps.get<ZelfaProperty::ComNumber>());
    FDeviceBaudRate = stored(DeviceBaudRateSetting, FProps.get<ZelfaProperty::BaudRate>());
}

void EmulatedRegister::setDeviceLine(int32_t comNumber, int32_t baudRate)
{
    std::lock_guard lock(FMutex);
    database().setSetting(QLatin1String(DeviceComNumberSetting), comNumber);
    database().setSetting(QLatin1String(DeviceBaudRateSetting), baudRate);
    FDeviceComNumber = comNumber;
    FDeviceBaudRate = baudRate;
}

bool EmulatedRegister::answersOnCurrentLine() const
{
    return answersOnCurrentPort() && (!onLocalSerialLine() || FProps.get<ZelfaProperty::BaudRate>() == FDeviceBaudRate);
}

bool EmulatedRegister::answersOnCurrentPort() const
{
    return !onLocalSerialLine() || FProps.get<ZelfaProperty::ComNumber>() == FDeviceComNumber;
}

bool EmulatedRegister::onLocalSerialLine() const
{
    constexpr int32_t LocalSerialConnection = 0;
    return FProps.get<ZelfaProperty::ConnectionType>() == LocalSerialConnection;
}

int32_t emulatedRegisterComNumber(const QString &databasePath)
{
    EmulatorDatabase database(databasePath.isEmpty() ? EmulatorDatabase::defaultPath() : databasePath);
    const QVariant device = database.setting(QLatin1String(EmulatedRegister::DeviceComNumberSetting));
    if (device.isValid() && !device.isNull())
        return device.toInt();
    // Not seeded yet: the device will sit where the driver is set up.
    return database.setting(settingName(ZelfaProperty::ComNumber), 1).toInt();
}

bool EmulatedRegister::isPersistentSetting(ZelfaProperty property)
{
    return std::find(std::begin(PersistentSettings), std::end(PersistentSettings), property)
           != std::end(PersistentSettings);
}

std::span<const ZelfaProperty> EmulatedRegister::savedParams()
{
    return SavedParams;
}

void EmulatedRegister::saveSetting(ZelfaProperty property, const QVariant &value)
{
    database().setSetting(settingName(property), value);
}

void EmulatedRegister::saveSettings(const std::function<void()> &edits)
{
    std::lock_guard lock(FMutex);
    database().transaction([&](QSqlDatabase &) { edits(); });
}

bool EmulatedRegister::setProfile(const ModelProfile &profile)
{
    std::lock_guard lock(FMutex);
    // Read as every program left the device, in the transaction that writes the new model.
    const bool changed = model().operation([&] {
        if (documentOpenOnRegister(model()))
            return 0;
        database().setSetting(QStringLiteral("Profile"), profile.key);
        return 1;
    }) != 0;
    if (!changed)
        return false;
    // The tables' structure follows the model.
    FStore->setProfile(profile, FRandom);
    FProfile = &profile;
    FProps.set<ZelfaProperty::UModel>(profile.uModel);
    FProps.set<ZelfaProperty::ModelIndex>(profile.modelIndex);
    FProps.set<ZelfaProperty::UDescription>(profile.uDescription);
    return true;
}

void EmulatedRegister::readStored(const std::function<void()> &view)
{
    std::lock_guard lock(FMutex);
    if (model().inTransaction()) {
        view();
        return;
    }
    const auto work = [&] {
        view();
        return 0;
    };
    if (!model().read(work))
        model().operation(work);
}

std::vector<TapeEntry> EmulatedRegister::tapeEntries()
{
    // The newest entries and the table are read as one: they move between the two as other programs print.
    std::vector<TapeEntry> entries;
    readStored([&] { entries = model().tape.entries(database()); });
    return entries;
}

int EmulatedRegister::acknowledgeOfdDocuments(int count)
{
    std::lock_guard lock(FMutex);
    return model().operation([&] { return model().fiscal.acknowledgeOldest(count, now(), FRandom); });
}

std::optional<QString> EmulatedRegister::resetToFactory()
{
    std::lock_guard lock(FMutex);
    StoreFileLocks *guard = database().fileGuard();
    std::optional<StoreFileLocks::Damage> damage;
    if (guard)
        damage = guard->damage();
    if (!damage && !damageNoted()) {
        try {
            model().resetToFactory();
            return std::nullopt;
        } catch (const EStoredRecordError &e) {
            damage = FStore->noteDamage(e.message());
        }
    }
    database().refuseIfMoved();
    // Damage another program noted and this one has not met: the file as this program last read it.
    if (!damage)
        damage = StoreFileLocks::Damage{{}, model().resetId(), {}, guard ? guard->identity() : StoreFileIdentity{}};
    const std::optional<QString> kept = resetDamagedStore(DamagedStore::keptName(database().path()), *damage);
    // Another program reset the file since the user asked: its new register stays as it is.
    if (!kept)
        throw Exception(QCoreApplication::translate("EmulatorStore",
                                                    "Другая программа уже сбросила эмулятор ККТ в файле «%1» в "
                                                    "заводское состояние; файл не изменён.")
                            .arg(database().path()));
    return kept;
}

bool EmulatedRegister::damageNoted() const
{
    const StoreFileLocks *guard = FStore->database().fileGuard();
    return guard && (guard->damage() || guard->note());
}

std::optional<QString> EmulatedRegister::replaceFiscalStorage()
{
    std::lock_guard lock(FMutex);
    if (!model().replaceFiscalStorage())
        return std::nullopt;
    return model().fiscal.serial();
}

QDateTime EmulatedRegister::now() const
{
    // One instant per operation, at a fixed UTC offset, where date, time and arithmetic need no time-zone
    // lookup.
    QDateTime host;
    if (FRunningOperation) {
        if (!FOperationHostTime)
            FOperationHostTime = FHostClock.now();
        host = *FOperationHostTime;
    } else {
        host = FHostClock.now();
    }
    return FStore ? host.addSecs(FStore->model().service.clockOffset()) : host;
}

int32_t EmulatedRegister::operatorOfPassword(int32_t password) const
{
    // Operators 1 to 28 use their own number as password; the administrator has 29 and 30.
    if (password >= 1 && password <= 28)
        return password;
    if (password == 29 || password == sysAdminPassword())
        return SysAdminOperator;
    return 0;
}

int32_t EmulatedRegister::sysAdminPassword() const
{
    return SysAdminOperator;
}

ZelfaProperty EmulatedRegister::propertyOfId(DispId id) const
{
    const auto it = FPropertyByDispId.constFind(id);
    if (it == FPropertyByDispId.cend())
        throw EDispatchError(DispatchResult::MemberNotFound, QStringLiteral("Unknown property id %1").arg(id));
    return static_cast<ZelfaProperty>(it.value());
}

DispId EmulatedRegister::GetIDOfName(const QString &name)
{
    if (const int index = ZelfaCatalogue::propertyIndex(name); index >= 0) {
        const DispId fixed = ZelfaCatalogue::properties()[static_cast<std::size_t>(index)].fixedDispId;
        return fixed != 0 ? fixed : AssignedPropertyBase + index;
    }
    if (const int index = ZelfaCatalogue::operationIndex(name); index >= 0)
        return OperationBase + index;
    if (const int index = ZelfaCatalogue::argumentOperationIndex(name); index >= 0)
        return ArgumentOperationBase + index;
    throw EDispatchError(DispatchResult::UnknownName, QStringLiteral("Unknown name %1").arg(name));
}

QVariant EmulatedRegister::GetProperty(DispId id)
{
    std::lock_guard lock(FMutex);
    const ZelfaProperty property = propertyOfId(id);
    if (property == ZelfaProperty::UpdateFirmwareStatus)
        Emulator::pollFirmwareUpdate(*this);
    return FProps.value(property);
}

void EmulatedRegister::PutProperty(DispId id, const QVariant &value)
{
    std::lock_guard lock(FMutex);
    const ZelfaProperty property = propertyOfId(id);
    const ZelfaPropertyInfo &info = ZelfaCatalogue::info(property);
    if (info.access == ZelfaAccess::ReadOnly)
        throw EDispatchError(DispatchResult::SetNotSupported,
                             QStringLiteral("Property %1 is read-only").arg(QLatin1String(info.name)));
    if (!ZelfaValue::matches(info.type, value))
        throw EDispatchError(DispatchResult::TypeMismatch,
                             QStringLiteral("Property %1 takes a %2 value")
                                 .arg(QLatin1String(info.name), ZelfaCatalogue::typeName(info.type)));
    // A page writes its connection settings before every call: only a new value reaches the file.
    if (isPersistentSetting(property) && FProps.value(property) != value)
        saveSetting(property, value);
    FProps.setValue(property, value);
    // Writing Connected opens or closes the connection, as the driver's own property does.
    if (property == ZelfaProperty::Connected)
        run(value.toBool() ? ZelfaOperation::Connect : ZelfaOperation::Disconnect);
}

int32_t EmulatedRegister::Invoke(DispId operation)
{
    const int index = operation - OperationBase;
    if (index < 0 || index >= static_cast<int>(ZelfaCatalogue::operations().size()))
        throw EDispatchError(DispatchResult::MemberNotFound, QStringLiteral("Unknown operation id %1").arg(operation));
    std::lock_guard lock(FMutex);
    return run(static_cast<ZelfaOperation>(index));
}

bool EmulatedRegister::ofdExchangeDue() const
{
    if (FProps.get<ZelfaProperty::OFDExchangeSuspended>() || !FProfile->hasFiscalStorage())
        return false;
    const FiscalStorage &fiscal = FStore->model().fiscal;
    if (fiscal.unsentCount() == 0)
        return false;
    std::optional<QDateTime> queued;
    try {
        queued = fiscal.documentDate(FStore->database(), fiscal.firstUnsentDocument());
    } catch (const EStoredFileError &) {
        throw;
    } catch (const EStoredRecordError &e) {
        // Every call asks the OFD link first: while this document cannot be read, none goes on.
        throw EStoredRecordError(e.message() + QLatin1Char(' ') + ofdStopped(true));
    }
    return queued && queued->secsTo(now()) >= OfdSendDelaySeconds;
}

void EmulatedRegister::exchangeWithOfd()
{
    while (ofdExchangeDue())
        model().fiscal.acknowledgeOldest(1, now(), FRandom);
}

int32_t EmulatedRegister::run(ZelfaOperation operation)
{
    OperationContext context(*this, FProps);
    int32_t result = ResultCodes::NotSupported;
    QString description;
    FRunningOperation = true;
    FOperationHostTime.reset();
    const auto operationEnded = qScopeGuard([this] { FRunningOperation = false; });

    if (FLatency.count() > 0)
        QThread::msleep(static_cast<unsigned long>(FLatency.count()));
    auto scripted = FScripted.find(static_cast<int>(operation));
    bool scriptedFailure = scripted != FScripted.end() && !scripted->isEmpty() && scripted->first() != ResultCodes::Ok;
    if (scripted != FScripted.end() && !scripted->isEmpty())
        result = scripted->takeFirst();
    if (const int32_t fault = injectedFault(operation); !scriptedFailure && fault != ResultCodes::Ok) {
        result = fault;
        scriptedFailure = true;
    }
    if (!scriptedFailure) {
        if (const OperationHandler *handler = FOperations.find(operation)) {
            try {
                bool handlerStarted = false;
                try {
                    result = runHandler(operation, *handler, context, handlerStarted);
                } catch (EStoredRecordError &e) {
                    // A record that only this call needed stops no other call; the file itself, the state every
                    // call loads and the OFD link every call asks first stop them all.
                    const bool stopsEveryCall = !handlerStarted || dynamic_cast<const EStoredFileError *>(&e);
                    e.restate(stopsEveryCall ? EStoredRecordError::Stopped::EveryCall : EStoredRecordError::Stopped::Call);
                    if (!stopsEveryCall)
                        throw;
                    // Reset, the register is a new one: the call is not done on it, and says so.
                    meetDamage(e);
                    result = ResultCodes::RegisterReset;
                }
            } catch (const EDispatchError &e) {
                recordFailedCall(FProps, context, e);
                throw;
            } catch (const EUnprintableText &e) {
                // Nothing of the call was kept: the register refuses the text as a wrong parameter.
                result = ResultCodes::InvalidParameters;
                description = e.message();
            } catch (const EAccumulationOverflow &e) {
                // Nothing of the call was kept: no register or counter was carried past its range.
                result = ResultCodes::AccumulationOverflow;
                description = e.message();
                // The shift closing, which clears the counts, waits for an open receipt to end; cancelling it always
                // works.
                if (model().receipt.isReceiptOpen())
                    description += QLatin1Char(' ')
                                   + QCoreApplication::translate("Emulator", "Открыт чек: чтобы закрыть смену, сначала "
                                                                             "аннулируйте его.");
            } catch (const EStoredStateRefused &e) {
                // Nothing of the call was kept: the stored state it needed stays as an earlier release left it.
                result = ResultCodes::WrongOperation;
                description = e.message();
            } catch (const ERegisterReplaced &e) {
                // Another program reset the register, or the file is whole again: the call was not done, and damage
                // this program met in the file before is gone with it.
                if (const StoreFileLocks *guard = database().fileGuard(); guard && guard->damage())
                    endDamage(*guard->damage());
                result = ResultCodes::RegisterReset;
                description = e.message();
            } catch (const std::exception &e) {
                const EDispatchError failure(DispatchResult::Fail, QString::fromUtf8(e.what()));
                recordFailedCall(FProps, context, failure);
                throw failure;
            }
        }
    }

    FProps.set<ZelfaProperty::ResultCode>(result);
    FProps.set<ZelfaProperty::ResultCodeDescription>(description.isEmpty() ? ResultCodes::description(result) : description);
    if (!context.framesKept()) {
        FProps.set<ZelfaProperty::ECRInput>(BytesToHex(context.requestFrame()));
        FProps.set<ZelfaProperty::ECROutput>(BytesToHex(context.answerFrame(result)));
    }
    return result;
}

int32_t EmulatedRegister::runHandler(ZelfaOperation operation, const OperationHandler &handler, OperationContext &context,
                                     bool &handlerStarted)
{
    // A dialog reads the stored state itself, as every call does before its handler.
    const auto start = [&] {
        handlerStarted = true;
        return handler(context);
    };
    // A call that does not write runs as one that does when the OFD link has a document to send first.
    std::optional<int32_t> read;
    switch (FOperations.access(operation)) {
    case StoredAccess::Dialog: read = handler(context); break;
    case StoredAccess::None:
        if (!ofdExchangeDue())
            read = model().withoutStore(start);
        break;
    case StoredAccess::Reads:
        read = model().read([&]() -> std::optional<int32_t> {
            if (ofdExchangeDue())
                return std::nullopt;
            return start();
        });
        break;
    case StoredAccess::Writes: break;
    }
    // Handlers check before they change anything, so what changed is the call's effect.
    return read ? *read : model().operation([&] {
        exchangeWithOfd();
        return start();
    });
}

void EmulatedRegister::meetDamage(const EStoredRecordError &damage)
{
    const StoreFileLocks *guard = database().fileGuard();
    const bool metBefore = guard && guard->damage();
    const StoreFileLocks::Damage noted = FStore->noteDamage(damage.message());
    // A file moved or replaced under the register: whatever has its name now is not the one to reset.
    database().refuseIfMoved();
    // The store is replaced in the reset, and the model read again to look for the damage: never under a transaction of
    // an enclosing call.
    if (model().inTransaction())
        throwDamage(damage, noted.text());
    if (metBefore)
        throwIfDamageGone(noted);
    const std::optional<QString> keptName = askToReset(database().path(), noted.text());
    if (!keptName)
        throwDamage(damage, noted.text());
    if (!resetDamagedStore(*keptName, noted))
        throw ERegisterReplaced::resetByAnotherProgram(database().path());
}

void EmulatedRegister::throwIfDamageGone(const StoreFileLocks::Damage &met)
{
    try {
        model().reread([this] { DamagedStore::readWhatCallsNeed(database(), model()); });
    } catch (const ERegisterReplaced &) {
        endDamage(met);
        throw;
    } catch (const EStoredRecordError &) {
        return;
    }
    endDamage(met);
    throw ERegisterReplaced(QCoreApplication::translate("EmulatorStore",
                                                        "Файл эмулятора ККТ «%1» больше не повреждён: другая программа "
                                                        "сбросила или заменила его. Команда не выполнена.")
                                .arg(database().path()));
}

void EmulatedRegister::endDamage(const StoreFileLocks::Damage &met)
{
    StoreFileLocks *guard = database().fileGuard();
    if (!guard)
        return;
    // Only the note of the damage this program met: one with other words tells of newer damage, met by another program.
    if (const std::optional<DamageNote::Note> note = guard->note(); note && note->message == met.message)
        DamageNote::drop(guard->fileName(), guard->identity());
    guard->forgetDamage();
}

QVariant EmulatedRegister::InvokeWithArgument(DispId operation, const QVariant &)
{
    const int index = operation - ArgumentOperationBase;
    if (index < 0 || index >= static_cast<int>(ZelfaCatalogue::argumentOperations().size()))
        throw EDispatchError(DispatchResult::MemberNotFound, QStringLiteral("Unknown operation id %1").arg(operation));
    std::lock_guard lock(FMutex);
    // No program calls these; the text operation answers with no ports, the others change nothing.
    if (ZelfaCatalogue::argumentOperations()[static_cast<std::size_t>(index)].returnsText)
        return QVariant::fromValue(QString());
    return {};
}

int32_t EmulatedRegister::injectedFault(ZelfaOperation operation)
{
    const auto fault = FFaults.find(static_cast<int>(operation));
    if (fault == FFaults.end() || fault->period <= 0)
        return ResultCodes::Ok;
    fault->calls = (fault->calls + 1) % fault->period;
    return fault->calls == 0 ? fault->resultCode : ResultCodes::Ok;
}

void EmulatedRegister::setLatency(std::chrono::milliseconds latency)
{
    std::lock_guard lock(FMutex);
    FLatency = latency;
}

void EmulatedRegister::injectFaults(ZelfaOperation operation, int32_t resultCode, int period)
{
    std::lock_guard lock(FMutex);
    FFaults[static_cast<int>(operation)] = InjectedFault{resultCode, period, 0};
}

void EmulatedRegister::scriptResults(ZelfaOperation operation, QList<int32_t> results)
{
    std::lock_guard lock(FMutex);
    FScripted[static_cast<int>(operation)] = std::move(results);
}

void EmulatedRegister::setPropertiesDialog(PropertiesDialog dialog)
{
    propertiesDialog() = std::move(dialog);
}

bool EmulatedRegister::showPropertiesDialog(EmulatedRegister &device)
{
    if (!propertiesDialog() || !onUserInterfaceThread())
        return false;
    propertiesDialog()(device);
    return true;
}

void EmulatedRegister::setTablesDialog(TablesDialog dialog)
{
    tablesDialog() = std::move(dialog);
}

bool EmulatedRegister::showTablesDialog(EmulatedRegister &device, int32_t parentWindow)
{
    if (!tablesDialog() || !onUserInterfaceThread())
        return false;
    tablesDialog()(device, parentWindow);
    return true;
}

void EmulatedRegister::setDamagedStateQuestion(DamagedStateQuestion question)
{
    damagedStateQuestion() = std::move(question);
}

std::shared_ptr<EmulatedRegister> EmulatedRegister::create(EmulatorOptions options)
{
    const QString path = options.databasePath.isEmpty() ? EmulatorDatabase::defaultPath() : options.databasePath;
    // Held through the start: damage met while the register is built stays known to this process, with the id of
    // the state it was met in, until the user has answered.
    std::optional<StoreFileHold> hold(std::in_place, path);
    std::shared_ptr<EmulatedRegister> device;
    std::optional<StoreFileLocks::Damage> damage;
    bool fileDamage = false;
    try {
        device = std::make_shared<EmulatedRegister>(options);
        device->checkNotedDamage();
        return device;
    } catch (const EStoredRecordError &e) {
        fileDamage = dynamic_cast<const EStoredFileError *>(&e) != nullptr;
        if (!hold->guard())
            hold.emplace(path); // the start made the file
        StoreFileLocks *guard = hold->guard();
        damage = !guard               ? StoreFileLocks::Damage{e.message(), std::nullopt, {}}
                 : guard->damage() ? *guard->damage()
                                   : guard->noteDamage(nullptr, e.message(), std::nullopt, false);
    }
    const std::optional<QString> keptName = askToReset(path, damage->text());
    if (!keptName) {
        if (fileDamage)
            throw EStoredFileError(damage->text());
        throw EStoredRecordError(damage->text());
    }
    if (device) {
        device->resetDamagedStore(*keptName, *damage);
        return device;
    }
    QRandomGenerator random = options.seed ? QRandomGenerator(*options.seed) : QRandomGenerator::securelySeeded();
    // Another program may have reset the file while the user was asked: then nothing is written, and the damage met is
    // forgotten with it, noted or not.
    DamagedStore::resetInPlace(path, *keptName, {damage->file, damage->resetId}, random);
    return std::make_shared<EmulatedRegister>(options);
}

void EmulatedRegister::checkNotedDamage()
{
    const StoreFileLocks *guard = database().fileGuard();
    if (!guard || !guard->note())
        return;
    try {
        readStored([this] { DamagedStore::readWhatCallsNeed(database(), model()); });
    } catch (const EStoredRecordError &e) {
        FStore->noteDamage(e.message());
        throw;
    }
    // The damage is gone (a backup restored over the file, say): the register starts as it is.
    DamageNote::drop(guard->fileName(), guard->identity());
}

void installEmulatedRegister()
{
    ZelfaFactory::setBuiltInControlMaker([] { return EmulatedRegister::create(); });
}
