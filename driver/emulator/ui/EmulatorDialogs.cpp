#include "EmulatorDialogs.h"

#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ui/fmuEmulatorProperties.h"
#include "driver/emulator/ui/fmuEmulatorTables.h"

void installEmulatorDialogs()
{
    EmulatedRegister::setPropertiesDialog(showEmulatorProperties);
    EmulatedRegister::setTablesDialog(showEmulatorTables);
}
