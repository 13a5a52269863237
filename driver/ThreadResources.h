#pragma once

// What a thread of the driver layer opens for itself (the emulated register's database connections) may be
// closed only by that thread, so a worker gives it back before its run() returns.
namespace ThreadResources {

using Releaser = void (*)();

// Registers a release step of a layer that keeps resources per thread; registering one twice adds nothing.
void addReleaser(Releaser releaser);
// Runs every release step on the calling thread.
void releaseCurrentThread();

} // namespace ThreadResources

// Gives back the calling thread's driver resources when a worker's run ends, however it ends.
class ThreadResourcesGuard final
{
public:
    ThreadResourcesGuard() = default;
    ~ThreadResourcesGuard() { ThreadResources::releaseCurrentThread(); }
    ThreadResourcesGuard(const ThreadResourcesGuard &) = delete;
    ThreadResourcesGuard &operator=(const ThreadResourcesGuard &) = delete;
};
