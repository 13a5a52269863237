#include "untDriver.h"

#include "driver/Exceptions.h"

#include <QCoreApplication>

namespace {

std::mutex SharedDriverMutex;
std::shared_ptr<TDriver> SharedDriver;

} // namespace

TDriver::TDriver() = default;

TDriver::TDriver(std::shared_ptr<IZelfa50> control)
    : TZelfa(std::move(control))
{
}

TDriver::~TDriver() = default;

void TDriver::Check(int32_t resultCode)
{
    if (resultCode != 0)
        throw EAbort();
}

std::shared_ptr<TDriver> DriverPtr()
{
    std::lock_guard lock(SharedDriverMutex);
    if (!SharedDriver) {
        try {
            SharedDriver = std::make_shared<TDriver>();
        } catch (Exception &e) {
            e.setMessage(QCoreApplication::translate("untDriver", "Ошибка создания объекта драйвера: ") + e.message());
            throw;
        }
    }
    return SharedDriver;
}

TDriver &Driver()
{
    return *DriverPtr();
}

bool DriverExists()
{
    std::lock_guard lock(SharedDriverMutex);
    return SharedDriver != nullptr;
}

void FreeDriver()
{
    std::shared_ptr<TDriver> released;
    {
        std::lock_guard lock(SharedDriverMutex);
        released.swap(SharedDriver);
    }
}

DriverTransaction::DriverTransaction()
    : FDriver(DriverPtr()), FLock(FDriver->transactionLock())
{
}
