/*
 * Searches for a register on one serial port by trying each baud rate in turn on a background
 * thread. Progress and the result are published through state guarded by FMutex, which the UI
 * reads with GetState, GetName and GetSerial. Search replaces any previous worker with a fresh
 * thread, Stop only requests an end, and the destructor stops the thread. The first probe that
 * succeeds records the model, name, serial and baud rate and marks the search finished. If every
 * rate fails or the search is cancelled, Finish records the failure.
 */
#include "wizard/ZelfaSearchDevice.h"

#include "core/LogFile.h"
#include "core/NotifyThread.h"
#include "driver/Exceptions.h"
#include "driver/LogCategories.h"
#include "driver/TavrixLib_TLB.h"
#include "wizard/untUtils2.h"

namespace wizard {

namespace {

constexpr int32_t SerialConnection = 0;
constexpr int32_t DefaultProtocol = 0;
constexpr int32_t AttemptTimeout = 1000;
constexpr int32_t SearchTimeout = 600;

// A non-zero result of the search's own control: "<code>, <description>".
void checkResult(TZelfa &device, int32_t resultCode)
{
    if (resultCode != 0)
        throw Exception(QStringLiteral("%1, %2").arg(QString::number(resultCode), device.get_ResultCodeDescription()));
}

void disconnectQuietly(TZelfa &device)
{
    try {
        device.Disconnect();
    } catch (const std::exception &error) {
        qCWarning(lcDriver, "Disconnect failed: %s", error.what());
    }
}

// Unlocks the port whatever the attempt ends with.
class PortLock final
{
public:
    // The lock is taken in the constructor, so a failed lock throws before any unlock is owed. The
    // destructor swallows UnlockPort errors because it may run during unwinding.
    explicit PortLock(TZelfa &device) : FDevice(device) { checkResult(device, device.LockPort()); }
    ~PortLock()
    {
        try {
            FDevice.UnlockPort();
        } catch (const std::exception &error) {
            qCWarning(lcDriver, "UnlockPort failed: %s", error.what());
        }
    }
    PortLock(const PortLock &) = delete;
    PortLock &operator=(const PortLock &) = delete;

private:
    TZelfa &FDevice;
};

} // namespace

// Baud rates are tried in this order, 115200 first. This Timeout is only what GetParams reports;
// each probe uses AttemptTimeout instead.
TZelfaSearchDevice::TZelfaSearchDevice()
    : FBaudrates{115200, 4800, 230400, 460800, 921600, 57600, 19200, 9600, 38400}
{
    FParams.Timeout = 600;
}

TZelfaSearchDevice::~TZelfaSearchDevice()
{
    // Waits only for the attempt under way.
    if (FThread)
        FThread->Stop();
}

void TZelfaSearchDevice::Search()
{
    // The old worker is stopped first so two threads never drive the port. The state is reset
    // under the lock so a reader never mixes old and new results.
    if (FThread)
        FThread->Stop();
    {
        std::lock_guard lock(FMutex);
        FState = TSearchState();
    }
    // A fresh thread has a fresh stop flag, so a Stop right after Search is never lost.
    FThread = std::make_unique<TNotifyThread>([this](TNotifyThread &thread) { SearchWorker(thread); });
    FThread->start();
}

void TZelfaSearchDevice::Stop()
{
    if (FThread)
        FThread->RequestStop();
}

void TZelfaSearchDevice::Added()
{
    std::lock_guard lock(FMutex);
    FState.Added = true;
}

QString TZelfaSearchDevice::GetName() const
{
    std::lock_guard lock(FMutex);
    return Name;
}

QString TZelfaSearchDevice::GetSerial() const
{
    std::lock_guard lock(FMutex);
    return Serial;
}

TSearchState TZelfaSearchDevice::GetState() const
{
    std::lock_guard lock(FMutex);
    return FState;
}

TSearchParamsRec TZelfaSearchDevice::GetParams() const
{
    std::lock_guard lock(FMutex);
    return FParams;
}

// Only the port and timeout are taken. Baudrate keeps the value the last successful probe set.
void TZelfaSearchDevice::SetParams(const TSearchParamsRec &params)
{
    std::lock_guard lock(FMutex);
    FParams.PortNumber = params.PortNumber;
    FParams.Timeout = params.Timeout;
}

void TZelfaSearchDevice::SetText(const QString &text)
{
    std::lock_guard lock(FMutex);
    FState.Text = text;
}

void TZelfaSearchDevice::Finish(bool succeeded, const QString &text)
{
    std::lock_guard lock(FMutex);
    FState.Text = text;
    FState.Succeded = succeeded;
    FState.Finished = true;
}

void TZelfaSearchDevice::SearchWorker(TNotifyThread &thread)
{
    // The control is made and freed on this thread: the emulated register's database connection belongs
    // to the thread that opened it.
    std::unique_ptr<TZelfa> device;
    try {
        device = std::make_unique<TZelfa>();
        device->put_OFDExchangeSuspended(true);
    } catch (const std::exception &error) {
        Finish(false, ExceptionText(error));
        return;
    }
    // Cancellation is checked before each rate, so a probe already under way runs to its end
    // first.
    for (int i = 0; i < FBaudrates.size(); ++i) {
        const int32_t baudrate = FBaudrates[i];
        if (thread.Terminated()) {
            Finish(false, QStringLiteral("Поиск отменен"));
            break;
        }
        SetText(QStringLiteral("Поиск: %1").arg(baudrate));
        try {
            // A probe that returns has already published success, so the worker ends here. An
            // exception moves on to the next rate, and only a failure at the last rate reports
            // "not found".
            Probe(*device, baudrate);
            disconnectQuietly(*device);
            return;
        } catch (const std::exception &) {
            disconnectQuietly(*device);
            if (i == FBaudrates.size() - 1)
                Finish(false, QStringLiteral("Не найдено"));
        }
    }
}

// On port 3 at 9600 the result text reads "<description>, COM3, 9600, ЗН: <serial>". When
// GetDeviceMetrics returns a positive code, ": <code>, <text>" is appended.
void TZelfaSearchDevice::Probe(TZelfa &device, int32_t baudrate)
{
    const int32_t portNumber = GetParams().PortNumber;
    device.Disconnect();
    device.put_ConnectionType(SerialConnection);
    device.put_ProtocolType(DefaultProtocol);
    device.put_ComNumber(portNumber);
    device.put_Timeout(AttemptTimeout);
    device.put_SearchTimeout(SearchTimeout);
    device.put_MaxCommandSendCount(1);
    device.put_MaxAnswerReadCount(1);
    device.put_BaudRate(TZelfaBaudrate::BaudrateToCode(baudrate));

    int32_t metricsCode = 0;
    QString metricsText;
    int32_t deviceID = 0;
    QString serialText;
    {
        PortLock lock(device);
        metricsCode = device.GetDeviceMetrics();
        // A negative metrics code ends the probe. A positive one is kept as a warning in the text.
        if (metricsCode < 0)
            checkResult(device, metricsCode);
        metricsText = device.get_ResultCodeDescription();
        deviceID = device.get_UModel();
        // If reading the serial number fails, the driver's error description takes the serial's
        // place in the text.
        serialText = device.ReadSerialNumber() == 0 ? device.get_SerialNumber() : device.get_ResultCodeDescription();
    }
    const QString description = device.get_UDescription().trimmed();
    QString text = QStringLiteral("%1, COM%2, %3, ЗН: %4")
                       .arg(description, QString::number(portNumber), QString::number(baudrate), serialText);
    if (metricsCode > 0)
        text += QStringLiteral(": %1, %2").arg(QString::number(metricsCode), metricsText);

    // All results are published in one locked block, so a reader sees them together with Finished
    // set.
    std::lock_guard guard(FMutex);
    FState.DeviceID = deviceID;
    Name = description;
    Serial = serialText.trimmed();
    FParams.Baudrate = baudrate;
    FState.Text = text;
    FState.Succeded = true;
    FState.Finished = true;
}

} // namespace wizard
