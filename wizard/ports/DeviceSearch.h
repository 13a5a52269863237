#pragma once

#include "core/wizard/SearchDeviceIntf.h"
#include "wizard/ports/ComportUtils.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TZelfa;

namespace wizard {

class TController;

// A register that answered, as the search page lists it.
struct TFoundDevice
{
    QString Text;
    int32_t PortNumber = 0;
};

// The search page's work without its widgets: one search object per port, polled by the page.
class TDeviceSearch final
{
public:
    using SearchDeviceMaker = std::function<std::shared_ptr<ISearchDevice>()>;

    // The search objects come from the maker; by default a TZelfaSearchDevice each.
    explicit TDeviceSearch(SearchDeviceMaker maker = {});
    // Stops every search first, so that freeing waits only for the attempts under way.
    ~TDeviceSearch();
    TDeviceSearch(const TDeviceSearch &) = delete;
    TDeviceSearch &operator=(const TDeviceSearch &) = delete;

    // Stops and frees the searches of a previous start, then probes every port worth probing.
    void Start(const TSerialPorts &ports);
    void Stop();
    // True when every search has ended (also when there is none).
    bool Finished() const;
    // The registers found since the last call, in port order; each is reported once.
    std::vector<TFoundDevice> TakeFound();
    std::shared_ptr<ISearchDevice> FindByPort(int32_t portNumber) const;

private:
    SearchDeviceMaker FMaker;
    std::vector<std::shared_ptr<ISearchDevice>> FSearchDevices;
};

// Ports of a known non-register chip (vid 0E8D) or product id 2012, and ports without a number, are skipped.
bool ShouldProbePort(const TSerialPortRec &port);

// Points the wizard's control at the register a search found and checks that it answers with firmware
// from 24 October 2018 or later; throws Exception otherwise. Stores the register's name and serial.
void ConnectToFoundDevice(TZelfa &driver, const ISearchDevice &found, TController &controller);

} // namespace wizard
