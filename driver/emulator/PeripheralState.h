#pragma once

#include "driver/emulator/StoredRecord.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

// The register's peripherals as its sensors see them. Memory only: a drawer and a presenter do not outlast
// the program that drives them.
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
};

// The firmware update the driver runs on the register: each status poll moves it one step. Kept in the
// register's store, so it goes on when the driver object that started it is gone.
class FirmwareUpdateProgress final : public StatePart
{
public:
    enum class Status : int32_t { Idle = 0, Running = 1, Completed = 2, Cancelled = 3, Failed = 4 };
    // Polls from start to end: finding the device, ten steps of writing, the restart.
    static constexpr int WriteSteps = 10;
    static constexpr int Steps = WriteSteps + 2;

    Status status() const { return FStatus; }
    int step() const { return FStep; }
    int32_t method() const { return FMethod; }
    // A start over a line the method cannot use fails at its first step.
    void start(int32_t method, bool fails);
    void cancel();
    // One status poll.
    void advance();

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;

private:
    Status FStatus = Status::Idle;
    int FStep = 0;
    int32_t FMethod = 0;
    bool FFails = false;
};
