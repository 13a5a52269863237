#pragma once

#include <QString>

// The driver's per-user folder: the XDG config folder, "VELMAR-M", "Zelfa"; each level is created when
// missing (a failure to create is not reported). No trailing separator.
QString GetUserVelmarPath();
