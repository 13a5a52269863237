// The emulated register every benchmark measures: a database of its own in the given folder, a fixed clock
// and a fixed seed, so that runs compare.
#pragma once

#include "driver/emulator/EmulatedRegister.h"

#include <QTemporaryDir>

#include <memory>

std::shared_ptr<EmulatedRegister> makeBenchRegister(const QTemporaryDir &folder);
