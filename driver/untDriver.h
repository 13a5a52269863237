#pragma once

#include "driver/TavrixLib_TLB.h"

#include <memory>
#include <mutex>

// The test program's driver: the binding plus the helpers that pages share.
class TDriver : public TZelfa
{
public:
    TDriver();
    explicit TDriver(std::shared_ptr<IZelfa50> control);
    ~TDriver() override;

    // 0 does nothing; any other result ends the running handler silently (EAbort).
    static void Check(int32_t resultCode);

    // Held for a page handler's whole sequence, and by a worker for one iteration.
    std::recursive_mutex &transactionLock() { return FTransactionLock; }

private:
    std::recursive_mutex FTransactionLock;
};

// The shared driver object, created on first use. A creation failure is raised with the prefix
// "Ошибка создания объекта драйвера: " and the next call tries again.
TDriver &Driver();
// Shared ownership for workers, so that FreeDriver cannot pull the object from under them.
std::shared_ptr<TDriver> DriverPtr();
bool DriverExists();
void FreeDriver();

// Holds the shared driver's transaction lock for one page handler or one worker iteration.
class DriverTransaction final
{
public:
    DriverTransaction();
    TDriver &driver() const { return *FDriver; }

private:
    std::shared_ptr<TDriver> FDriver;
    std::unique_lock<std::recursive_mutex> FLock;
};
