#pragma once

#include "core/BinUtils.h"

#include <QString>

// The first `len` characters of a longer text; a shorter one padded in front with "0" to `len`.
QString AddLeadingZeros(const QString &text, int len);
