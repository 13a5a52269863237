#pragma once

#include "core/wizard/SearchDeviceIntf.h"

#include <memory>
#include <mutex>

class TNotifyThread;
class TZelfa;

namespace wizard {

// Probes one serial port at nine rates from a thread of its own, with a driver control of its own.
// The state is copied under a lock; stopping only asks, and freeing the object waits for the attempt
// under way.
class TZelfaSearchDevice final : public ISearchDevice
{
public:
    TZelfaSearchDevice();
    ~TZelfaSearchDevice() override;
    TZelfaSearchDevice(const TZelfaSearchDevice &) = delete;
    TZelfaSearchDevice &operator=(const TZelfaSearchDevice &) = delete;

    void Search() override;
    void Stop() override;
    void Added() override;
    QString GetName() const override;
    QString GetSerial() const override;
    TSearchState GetState() const override;
    TSearchParamsRec GetParams() const override;
    void SetParams(const TSearchParamsRec &params) override;
    QList<int32_t> GetBaudrates() const override { return FBaudrates; }

private:
    void SearchWorker(TNotifyThread &thread);
    // One attempt at one rate; throws when nothing answered.
    void Probe(TZelfa &device, int32_t baudrate);
    void SetText(const QString &text);
    void Finish(bool succeeded, const QString &text);

    const QList<int32_t> FBaudrates;
    mutable std::mutex FMutex;
    TSearchParamsRec FParams;
    TSearchState FState;
    QString Name;
    QString Serial;
    std::unique_ptr<TNotifyThread> FThread;
};

} // namespace wizard
