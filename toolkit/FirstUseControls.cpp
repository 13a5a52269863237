/*
 * Defers building a form's controls until first use and ties saving to that. save does nothing
 * unless ensureBuilt has run, so an unused form never overwrites its stored values. restore loads
 * values only when the parameter group holds keys directly.
 */
#include "FirstUseControls.h"

#include "core/SettingsStore.h"
#include "toolkit/ControlParams.h"

#include <QWidget>

#include <utility>

TFirstUseControls::TFirstUseControls(QWidget &form, std::function<void()> build)
    : FForm(form)
    , FBuild(std::move(build))
{
}

void TFirstUseControls::ensureBuilt()
{
    if (FBuilt)
        return;
    // The flag is set before build runs, so an ensureBuilt call made from inside build returns at
    // once.
    FBuilt = true;
    FBuild();
}

void TFirstUseControls::restore() const
{
    const auto settings = SettingsStore::open();
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    if (!settings->childKeys().isEmpty())
        LoadControlParams(FForm.objectName(), &FForm, *settings);
}

void TFirstUseControls::save() const noexcept
{
    if (!FBuilt)
        return;
    try {
        const auto settings = SettingsStore::open();
        settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
        SaveControlParams(FForm.objectName(), &FForm, *settings);
        settings->endGroup();
        SettingsStore::save(*settings);
    } catch (...) {
        // Nothing may leave a destructor.
    }
}
