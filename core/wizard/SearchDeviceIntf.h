#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace wizard {

struct TSearchParamsRec
{
    int32_t PortNumber = 0;
    // The rate at which the register answered, in bits per second.
    int32_t Baudrate = 0;
    int32_t Timeout = 0;
};

struct TSearchState
{
    bool Finished = false;
    bool Succeded = false;
    QString Text;
    int32_t DeviceID = 0;
    bool Added = false;
};

// A search for a register on one serial port, run in the background; shared by reference counting.
class ISearchDevice
{
public:
    virtual ~ISearchDevice() = default;
    virtual void Search() = 0;
    // Asks the search to end after the attempt under way; returns at once.
    virtual void Stop() = 0;
    virtual void Added() = 0;
    virtual QString GetName() const = 0;
    virtual QString GetSerial() const = 0;
    virtual TSearchState GetState() const = 0;
    virtual TSearchParamsRec GetParams() const = 0;
    virtual void SetParams(const TSearchParamsRec &params) = 0;
    virtual QList<int32_t> GetBaudrates() const = 0;

protected:
    ISearchDevice() = default;
    ISearchDevice(const ISearchDevice &) = default;
    ISearchDevice &operator=(const ISearchDevice &) = default;
};

} // namespace wizard
