#include "ThreadResources.h"

#include "driver/LogCategories.h"

#include <QtGlobal>

#include <algorithm>
#include <exception>
#include <mutex>
#include <vector>

namespace ThreadResources {

namespace {

std::mutex RegistryMutex;

std::vector<Releaser> &releasers()
{
    static std::vector<Releaser> registered;
    return registered;
}

} // namespace

void addReleaser(Releaser releaser)
{
    std::lock_guard lock(RegistryMutex);
    if (std::find(releasers().begin(), releasers().end(), releaser) == releasers().end())
        releasers().push_back(releaser);
}

void releaseCurrentThread()
{
    std::vector<Releaser> steps;
    {
        std::lock_guard lock(RegistryMutex);
        steps = releasers();
    }
    for (const Releaser step : steps) {
        // Called from destructors at the end of a worker: a failing step must not stop the others.
        try {
            step();
        } catch (const std::exception &error) {
            qCWarning(lcDriver, "Releasing a thread's driver resources failed: %s", error.what());
        }
    }
}

} // namespace ThreadResources
