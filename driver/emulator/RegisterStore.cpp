#include "RegisterStore.h"

#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/StoredRecord.h"

RegisterStore::RegisterStore(const QString &path, QRandomGenerator &random)
    : FDatabase(std::make_unique<EmulatorDatabase>(path))
{
    try {
        FPortHolder = std::make_unique<PortLocks::Holder>(*FDatabase);
        FProfile = &ModelProfile::byKey(FDatabase->setting(QStringLiteral("Profile")).toString());
        FModel = std::make_unique<DeviceModel>(*FDatabase, *FProfile, random);
        FModel->load();
    } catch (const EStoredRecordError &e) {
        // Noted while the connection is open: it then folds nothing back into the file as it closes.
        noteDamage(e.message());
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

StoreFileLocks::Damage RegisterStore::noteDamage(const QString &message)
{
    return FDatabase->noteDamage(message, FModel ? FModel->resetMark() : std::nullopt);
}
