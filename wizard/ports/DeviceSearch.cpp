/*
 * Probes serial ports for registers, one search object per port, and connects the driver to a
 * register that one of them found. Start makes a search object with the maker for each port
 * ShouldProbePort accepts and starts it; the page then polls Finished and TakeFound. FindByPort
 * returns a port's object for ConnectToFoundDevice, which points the driver at that port and baud
 * rate and checks the firmware date.
 */
#include "wizard/ports/DeviceSearch.h"

#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/untUtils2.h"
#include "core/wizard/WizardInfo.h"
#include "core/wizard/ZelfaSearchDevice.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"

#include <QLocale>

#include <algorithm>

namespace wizard {

namespace {

constexpr int32_t SkippedVendor = 0x0E8D;
constexpr int32_t SkippedProduct = 0x2012;
constexpr int32_t ProbeTimeout = 300;
constexpr int32_t SearchAnswerTimeout = 1000;
const QDate OldestFirmware(2018, 10, 24);

} // namespace

TDeviceSearch::TDeviceSearch(SearchDeviceMaker maker) : FMaker(std::move(maker))
{
    // An empty maker, the default argument, falls back to a TZelfaSearchDevice.
    if (!FMaker)
        FMaker = [] { return std::make_shared<TZelfaSearchDevice>(); };
}

TDeviceSearch::~TDeviceSearch()
{
    Stop();
}

void TDeviceSearch::Start(const TSerialPorts &ports)
{
    // Earlier searches are stopped before clear drops them; an object still held elsewhere, as one
    // returned by FindByPort, lives on.
    Stop();
    FSearchDevices.clear();
    for (const TSerialPortRec &port : ports.Items()) {
        if (!ShouldProbePort(port))
            continue;
        std::shared_ptr<ISearchDevice> device = FMaker();
        TSearchParamsRec params;
        params.PortNumber = port.ComNumber;
        // A short answer timeout per probe; the later connection uses the longer
        // SearchAnswerTimeout.
        params.Timeout = ProbeTimeout;
        device->SetParams(params);
        // Each object is stored before Search starts it, so Stop and the destructor can reach it.
        FSearchDevices.push_back(device);
        device->Search();
    }
}

void TDeviceSearch::Stop()
{
    for (const auto &device : FSearchDevices)
        device->Stop();
}

bool TDeviceSearch::Finished() const
{
    // all_of is true on an empty list, so a start with no port to probe counts as finished at
    // once.
    return std::all_of(FSearchDevices.begin(), FSearchDevices.end(),
                       [](const auto &device) { return device->GetState().Finished; });
}

std::vector<TFoundDevice> TDeviceSearch::TakeFound()
{
    std::vector<TFoundDevice> found;
    for (const auto &device : FSearchDevices) {
        const TSearchState state = device->GetState();
        if (!state.Finished || !state.Succeded || state.Added)
            continue;
        found.push_back({state.Text, device->GetParams().PortNumber});
        // Marks the search as reported, so the next call skips it.
        device->Added();
    }
    return found;
}

std::shared_ptr<ISearchDevice> TDeviceSearch::FindByPort(int32_t portNumber) const
{
    const auto it = std::find_if(FSearchDevices.begin(), FSearchDevices.end(),
                                 [portNumber](const auto &device) { return device->GetParams().PortNumber == portNumber; });
    return it == FSearchDevices.end() ? nullptr : *it;
}

bool ShouldProbePort(const TSerialPortRec &port)
{
    // A port matching either id is skipped, whatever the other id is.
    return port.vid() != SkippedVendor && port.pid() != SkippedProduct && port.ComNumber >= 0;
}

void ConnectToFoundDevice(TZelfa &driver, const ISearchDevice &found, TController &controller)
{
    const TSearchParamsRec params = found.GetParams();
    controller.KKTName = found.GetName();
    controller.KKTSN = found.GetSerial();
    driver.put_ConnectionType(0);
    driver.put_ProtocolType(0);
    driver.put_ComNumber(params.PortNumber);
    driver.put_BaudRate(TZelfaBaudrate::BaudrateToCode(params.Baudrate));
    driver.put_Timeout(SearchAnswerTimeout);
    // The status request must succeed before the firmware date is read.
    DriverCheck(driver, driver.GetECRStatus());
    const QDateTime softDate = driver.get_ECRSoftDate().toDateTime();
    // The comparison is strict, so firmware dated on OldestFirmware itself passes.
    if (softDate.date() < OldestFirmware)
        throw Exception(QStringLiteral("Прошивка ККТ устарела (%1).\r\n Требуется обновить прошивку")
                            .arg(WizardLocale().toString(softDate, QLocale::ShortFormat)));
}

} // namespace wizard
