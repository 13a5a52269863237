#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// The register's peripherals as its sensors see them, and the firmware update that the driver runs. Memory
// only: a drawer, a presenter and an update in progress do not outlast the program that drives them.
struct PeripheralState
{
    // The drawer springs open and reads open until the cashier has had time to shut it.
    static constexpr int DrawerOpenSeconds = 10;
    QDateTime drawerOpenedAt;
    int32_t drawerNumber = 0;

    // The presenter: paper at its entry and at its exit; the shutter in front of the exit.
    bool presenterIn = false;
    bool presenterOut = false;
    bool screenOpen = true;

    // The port the driver's link comes in on, when it is not the one the connection type implies
    // (3: through the main board).
    int32_t linkPortOverride = -1;

    // The update: each status poll moves it one step; 1 while it runs.
    enum class UpdateStatus : int32_t { Idle = 0, Running = 1, Completed = 2, Cancelled = 3, Failed = 4 };
    UpdateStatus updateStatus = UpdateStatus::Idle;
    int updateStep = 0;
    int32_t updateMethod = 0;
    bool updateFails = false;
};
