#pragma once

#include "shell/PageGroups.h"

// The twelve page groups of the test program with their pages in tab order.
TPageGroups TavrixPageGroups();
