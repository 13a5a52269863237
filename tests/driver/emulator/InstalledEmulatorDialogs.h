#pragma once

#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ui/EmulatorDialogs.h"

// The register's own dialogs, installed as the programs install them at start-up, for as long as it lives.
struct InstalledEmulatorDialogs final
{
    InstalledEmulatorDialogs() { installEmulatorDialogs(); }
    ~InstalledEmulatorDialogs()
    {
        EmulatedRegister::setPropertiesDialog({});
        EmulatedRegister::setTablesDialog({});
        EmulatedRegister::setDamagedStateQuestion({});
    }
    InstalledEmulatorDialogs(const InstalledEmulatorDialogs &) = delete;
    InstalledEmulatorDialogs &operator=(const InstalledEmulatorDialogs &) = delete;
};
