#pragma once

#include "driver/emulator/DeviceModel.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/PortLocks.h"

#include <QRandomGenerator>
#include <QString>

#include <memory>

struct ModelProfile;

// The emulated register's store as one object: the database file, the holder of the ports the register locks, and the
// model of the device in the model the file's settings name. Built whole by its constructor or not at all, so that a
// register takes a new store in one step and keeps its old one when the new one cannot be built.
class RegisterStore final
{
public:
    // Opens the file at path and reads the device. Damage met on the way (EStoredRecordError), a stamped file SQLite
    // cannot read included, is noted for this process and the other programs (StoreFileLocks.h) before it is thrown on.
    RegisterStore(const QString &path, QRandomGenerator &random);
    ~RegisterStore();
    RegisterStore(const RegisterStore &) = delete;
    RegisterStore &operator=(const RegisterStore &) = delete;

    EmulatorDatabase &database() { return *FDatabase; }
    PortLocks::Holder &portHolder() { return *FPortHolder; }
    DeviceModel &model() { return *FModel; }
    const ModelProfile &profile() const { return *FProfile; }

    // Builds the model of another register model on the stored device and takes it in place of the current one.
    void setProfile(const ModelProfile &profile, QRandomGenerator &random);
    // Damage met in the store: noted with the id of the reset the model last read.
    StoreFileLocks::Damage noteDamage(const QString &message, bool writeNote = true);

private:
    std::unique_ptr<EmulatorDatabase> FDatabase;
    // After the database: it gives its locks back before the database closes.
    std::unique_ptr<PortLocks::Holder> FPortHolder;
    const ModelProfile *FProfile = nullptr;
    std::unique_ptr<DeviceModel> FModel;
};
