#pragma once

// The checksums moved down to the driver library, which the emulated register shares.
#include "driver/CRCUtils.h"
