#pragma once

#include "driver/emulator/RegisterStore.h"
#include "driver/emulator/HostClock.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/PropertyStore.h"
#include "driver/IZelfa50.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRandomGenerator>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

class EmulatedRegister;
struct CommandLayout;

struct EmulatorOptions
{
    QString databasePath;              // empty: EmulatorDatabase::defaultPath()
    std::function<QDateTime()> clock;  // empty: the system clock
    std::optional<quint32> seed;       // fixed for repeatable fiscal signs and serial numbers
};

// The tax inspector's password is the one the fiscal memory holds; Password carries it. A command of the
// register's identity (its model parameters) carries no password, so any password may be set around it.
enum class PasswordKind { Operator, SysAdmin, TaxInspector, None };

// What an operation handler works with: the properties, the device and the exchange of one call.
class OperationContext final
{
public:
    OperationContext(EmulatedRegister &device, PropertyStore &properties);

    EmulatedRegister &device;
    PropertyStore &props;

    // One command exchanged with the register: checks the password that the command carries and records
    // the frames for ECRInput and ECROutput. Returns the register's answer code (0 when accepted). A command
    // with a layout (CommandLayouts) takes its password and request fields from the properties as the
    // layout says, and its answer data from the properties the handler leaves; it takes no parameters but
    // the bytes its request ends in, when it ends in bytes.
    // A code without a layout is a fault of the caller (std::logic_error); a listed code this model does not
    // serve goes out alone, with no password.
    int32_t sendCommand(uint16_t command, const QByteArray &parameters = {},
                        PasswordKind password = PasswordKind::Operator);
    // One sub-command of a code that carries several, chosen by the byte after the password.
    int32_t sendSubCommand(uint16_t command, uint8_t selector, PasswordKind password = PasswordKind::Operator);
    // Data that follows the error code in the answer frame of the last command: the fields of its layout
    // when the layout names any, else what the handler set.
    void setAnswerData(const QByteArray &data) { FAnswerData = data; }
    QByteArray answerData() const;
    // A command that moves the line to another rate: it goes out on the line as it is open now, while the
    // properties already hold the rate the frame carries.
    int32_t sendRateChange(uint16_t command);
    // False, with Connected cleared, when nothing answers on the driver's line.
    bool lineAnswers();
    // The raw exchange's frames: the request as it was sent and the answer as the register gave it.
    void recordRawExchange(const QByteArray &requestBody, const QByteArray &answerBody);

    bool exchanged() const { return FExchanged; }
    // The driver answers from its own tables: ECRInput and ECROutput keep the last exchange's frames.
    void answerWithoutExchange() { FFramesKept = true; }
    bool framesKept() const { return FFramesKept && !FExchanged; }
    // The frames, finished with the call's result code.
    QByteArray requestFrame() const;
    QByteArray answerFrame(int32_t resultCode) const;

private:
    int32_t send(uint16_t command, const CommandLayout *layout, const QByteArray &parameters, PasswordKind password);

    bool FExchanged = false;
    bool FFramesKept = false;
    bool FLineKeptOpen = false;
    uint16_t FCommand = 0;
    const CommandLayout *FLayout = nullptr;
    QByteArray FRequestBody;
    QByteArray FAnswerData;
    std::optional<QByteArray> FRawAnswerBody;
};

using OperationHandler = std::function<int32_t(OperationContext &)>;

// What a handler does with the stored device, which decides what its call costs: a write transaction, a
// read transaction, or none for a handler that works on the register's volatile memory alone. A dialog waits
// for a person, so its call holds no transaction: it reads what it shows in a read transaction of its own
// (readStored) and applies each change as a write of its own.
enum class StoredAccess { Writes, Reads, None, Dialog };

class OperationTable final
{
public:
    void add(ZelfaOperation operation, OperationHandler handler, StoredAccess access = StoredAccess::Writes);
    const OperationHandler *find(ZelfaOperation operation) const;
    StoredAccess access(ZelfaOperation operation) const
    {
        return FAccess.value(static_cast<int>(operation), StoredAccess::Writes);
    }

private:
    QHash<int, OperationHandler> FHandlers;
    QHash<int, StoredAccess> FAccess; // handlers that do not write
};

// The built-in driver control: a stateful model of a register. Every call is serialised under one lock.
class EmulatedRegister final : public IZelfa50
{
public:
    explicit EmulatedRegister(EmulatorOptions options = {});
    ~EmulatedRegister() override;

    DispId GetIDOfName(const QString &name) override;
    QVariant GetProperty(DispId id) override;
    void PutProperty(DispId id, const QVariant &value) override;
    int32_t Invoke(DispId operation) override;
    QVariant InvokeWithArgument(DispId operation, const QVariant &argument) override;

    // Test hooks, outside the control interface: the next calls of an operation return these codes in turn
    // (a non-zero code leaves the device untouched).
    void scriptResults(ZelfaOperation operation, QList<int32_t> results);
    // Every call waits this long before it runs, as a slow line would (0: no wait).
    void setLatency(std::chrono::milliseconds latency);
    // Every period-th call of the operation fails with the code and leaves the device untouched (period 0: off).
    void injectFaults(ZelfaOperation operation, int32_t resultCode, int period);
    // The emulated OFD answers the `count` oldest documents waiting for it with tickets; returns how many.
    int acknowledgeOfdDocuments(int count);

    // For operation handlers and the settings dialog.
    EmulatorDatabase &database() { return FStore->database(); }
    DeviceModel &model() { return FStore->model(); }
    // This register object as the holder of the ports it locks.
    PortLocks::Holder &portHolder() { return FStore->portHolder(); }
    // Runs view on the stored device as other programs left it, in one read transaction (a write one when
    // the model must be written first), or in the transaction already open.
    void readStored(const std::function<void()> &view);
    // The paper tape as printed so far, for the settings dialog and tests.
    std::vector<TapeEntry> tapeEntries();
    // Back to a new register's state (settings and profile are kept). A register whose file has met damage is reset
    // by DamagedStore::resetInPlace, which keeps a copy of the file first: its name is returned. Throws Exception,
    // with the register going on as before, when that copy cannot be kept.
    std::optional<QString> resetToFactory();
    // True while damage met in the register's file is remembered, in this program or by a damage note of any.
    bool damageNoted() const;
    // Takes out a closed fiscal storage and fits a new one; returns the new serial, none when the storage
    // in place is not closed.
    std::optional<QString> replaceFiscalStorage();
    const ModelProfile &profile() const { return *FProfile; }
    // Puts the register in another model; false, with the model kept, while a receipt or another document
    // is open on it, whichever program opened it: a register's model does not change under its document.
    bool setProfile(const ModelProfile &profile);
    QDateTime now() const;
    QRandomGenerator &random() { return FRandom; }
    // The password of an operator number (1 to 28 operators, 29 or 30 the system administrator).
    int32_t operatorOfPassword(int32_t password) const;
    int32_t sysAdminPassword() const;
    // Driver settings that persist across objects and runs (connection, passwords).
    static bool isPersistentSetting(ZelfaProperty property);
    void saveSetting(ZelfaProperty property, const QVariant &value);
    // Runs edits of the stored settings (saveSetting, setDeviceLine, ...) as one write transaction; a profile
    // is set apart, since its new model reads the stored device in transactions of its own.
    void saveSettings(const std::function<void()> &edits);
    // Driver settings that only SaveParams writes (the payment manager's); read back at start.
    static std::span<const ZelfaProperty> savedParams();
    std::recursive_mutex &lock() { return FMutex; }
    // Reports driver version 4.13.0.593 in place of the current one, so a too-old driver can be tried.
    static constexpr const char *ReportLegacyDriverVersionSetting = "ReportLegacyDriverVersion";
    bool reportsLegacyDriverVersion() const;
    void setReportLegacyDriverVersion(bool legacy);

    // How the OSU query answers: the storage supports it, the storage does not (status 255), or the
    // firmware knows no such query (55), so each of the registration's OSU questions can be seen.
    enum class OSUSupport { Supported = 0, NotInStorage = 1, NotInFirmware = 2 };
    static constexpr const char *OSUSupportSetting = "OSUSupport";
    OSUSupport osuSupport() const;
    void setOSUSupport(OSUSupport support);

    // The serial line the emulated device sits on: it answers a local connection only on this port number
    // and baud-rate code, as a register on a cable does. Kept apart from the driver's ComNumber and BaudRate,
    // which any program may point elsewhere; first taken from the driver's stored settings.
    static constexpr const char *DeviceComNumberSetting = "DeviceComNumber";
    static constexpr const char *DeviceBaudRateSetting = "DeviceBaudRate";
    int32_t deviceComNumber() const { return FDeviceComNumber; }
    int32_t deviceBaudRate() const { return FDeviceBaudRate; }
    void setDeviceLine(int32_t comNumber, int32_t baudRate);
    // False when the driver is set to a serial port or rate where the device does not sit.
    bool answersOnCurrentLine() const;
    // The same, whatever rate the driver is set to: its line is still open at the device's rate.
    bool answersOnCurrentPort() const;

    // The register's own dialogs, installed by a program that has widgets (emulator_ui). Each is shown only
    // on the user-interface thread; false when none is installed or the caller is on another thread.
    using PropertiesDialog = std::function<void(EmulatedRegister &)>;
    static void setPropertiesDialog(PropertiesDialog dialog);
    static bool showPropertiesDialog(EmulatedRegister &device);
    // The tables dialog gets the window handle from ParentWnd (0: no owner).
    using TablesDialog = std::function<void(EmulatedRegister &, int32_t parentWindow)>;
    static void setTablesDialog(TablesDialog dialog);
    static bool showTablesDialog(EmulatedRegister &device, int32_t parentWindow);

    // Asks the user whether a register whose stored state cannot be read goes back to factory state;
    // installed with the dialogs. Without it, or declined, the register does not start and the file stays.
    // A call that meets damage asks it too, on the user-interface thread; agreed, the register is reset and the call
    // answers ResultCodes::RegisterReset without being done.
    using DamagedStateQuestion = std::function<bool(const QString &message)>;
    static void setDamagedStateQuestion(DamagedStateQuestion question);
    // Creates the register on the database. A damaged state, or damage a damage note names that the file still has,
    // is reset only when the question says yes (DamagedStore::resetInPlace), with the driver settings the damaged file
    // still gives; a note whose damage is gone is dropped.
    static std::shared_ptr<EmulatedRegister> create(EmulatorOptions options = {});

    PropertyStore &properties() { return FProps; }
    // The handler of an operation, for the raw exchange that runs a command's own handler.
    const OperationHandler *handler(ZelfaOperation operation) const { return FOperations.find(operation); }

    static constexpr int OfdSendDelaySeconds = 60;

private:
    void loadSettings();
    void loadDeviceLine();
    bool onLocalSerialLine() const;
    void setDriverVersion(bool legacy);
    ZelfaProperty propertyOfId(DispId id) const;
    int32_t run(ZelfaOperation operation);
    // handlerStarted: set once the stored state is loaded and the OFD link has had its turn.
    int32_t runHandler(ZelfaOperation operation, const OperationHandler &handler, OperationContext &context,
                       bool &handlerStarted);
    // Damage a call met that stops every call: noted, then offered for reset when the question can be asked here.
    // Returns once the register has been reset; throws the damage, naming its note, otherwise.
    void meetDamage(const EStoredRecordError &damage);
    // For damage met before: when the file no longer holds it (another program reset the file, or a backup was restored
    // over it), the damage ends for this program and ERegisterReplaced says so; returns while it is there.
    void throwIfDamageGone(const StoreFileLocks::Damage &met);
    // The damage met has ended for this program: its commits and checkpoints go on, and its note, if still in place, goes.
    void endDamage(const StoreFileLocks::Damage &met);
    // Resets the damaged file in place (DamagedStore::resetInPlace) and takes a new store on it; the copy's name, none
    // when another program had reset the file. Throws Exception with the store as it was when the reset fails.
    std::optional<QString> resetDamagedStore(const QString &keptName, const StoreFileLocks::Damage &damage);
    // Builds a store on the file and takes it in place of the current one in one step; a store that cannot be built
    // leaves the current one.
    void openStore(const QString &path);
    // At a start that finds a damage note naming the file: reads the file as the calls read it (the state, the first
    // document waiting for the OFD, SQLite's quick check) and throws the damage it still has, noted again; drops the
    // note when there is none.
    void checkNotedDamage();
    // The OFD link: while the exchange is not suspended, each document is sent and acknowledged once it
    // has waited OfdSendDelaySeconds on the register's clock (the test clock runs it).
    void exchangeWithOfd();
    bool ofdExchangeDue() const;
    // The code of an injected fault that this call of the operation meets, or 0.
    int32_t injectedFault(ZelfaOperation operation);

    mutable std::recursive_mutex FMutex;
    PropertyStore FProps;
    std::unique_ptr<RegisterStore> FStore;
    const ModelProfile *FProfile = &ModelProfile::current();
    HostClock FHostClock;
    // The host's time, read once per operation (see now()).
    mutable std::optional<QDateTime> FOperationHostTime;
    bool FRunningOperation = false;
    QRandomGenerator FRandom;
    OperationTable FOperations;
    QHash<int, QList<int32_t>> FScripted;
    struct InjectedFault
    {
        int32_t resultCode = 0;
        int period = 0;
        int calls = 0;
    };
    QHash<int, InjectedFault> FFaults;
    std::chrono::milliseconds FLatency{0};
    QHash<DispId, int> FPropertyByDispId;
    int32_t FDeviceComNumber = 1;
    int32_t FDeviceBaudRate = 6;
};

// The serial port number the emulated register on the given database (empty: the default one) sits on.
int32_t emulatedRegisterComNumber(const QString &databasePath = {});

// Makes the emulated register the built-in control of ZelfaFactory.
void installEmulatedRegister();
