#pragma once

// The check-digit functions moved down to the driver library, which the emulated register shares.
#include "driver/RNMUtils.h"
