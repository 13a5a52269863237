#include "RegisterStore.h"

#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/StoredRecord.h"

namespace {

std::unique_ptr<EmulatorDatabase> openDatabase(const QString &path)
{
    try {
        return std::make_unique<EmulatorDatabase>(path);
    } catch (const EStoredFileError &e) {
        // Only a file that carries the register's stamp is found damaged as it opens: other programs of this release
        // may have it open, and the note keeps them from folding it back. The process remembers it while the caller
        // holds the file's guard.
        const StoreFileHold hold(path);
        if (hold.guard())
            hold.guard()->noteDamage(nullptr, e.message(), std::nullopt);
        throw;
    }
}

} // namespace

RegisterStore::RegisterStore(const QString &path, QRandomGenerator &random)
    : FDatabase(openDatabase(path))
{
    try {
        FPortHolder = std::make_unique<PortLocks::Holder>(*FDatabase);
        FProfile = &ModelProfile::byKey(FDatabase->setting(QStringLiteral("Profile")).toString());
        FModel = std::make_unique<DeviceModel>(*FDatabase, *FProfile, random);
        FModel->load();
        // Nothing is written to the file before the register's state has loaded from it.
        FModel->claimFile();
    } catch (const EStoredRecordError &e) {
        // Remembered while the connection is open: it then folds nothing back into the file as it closes. A file that
        // carries the register's stamp may be open in other programs of this release, which the note beside it keeps
        // from folding it back; no program of this release has had an earlier release's file, which gets nothing.
        noteDamage(e.message(), FDatabase->stamped());
        throw;
    }
}

RegisterStore::~RegisterStore() = default;

void RegisterStore::setProfile(const ModelProfile &profile, QRandomGenerator &random)
{
    auto model = std::make_unique<DeviceModel>(*FDatabase, profile, random);
    model->load();
    FModel.swap(model);
    FProfile = &profile;
}

StoreFileLocks::Damage RegisterStore::noteDamage(const QString &message, bool writeNote)
{
    return FDatabase->noteDamage(message, FModel ? FModel->resetId() : std::nullopt, writeNote);
}
