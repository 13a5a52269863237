#pragma once

// Gives the emulated register its settings and tables dialogs; the programs call it at start-up.
void installEmulatorDialogs();
