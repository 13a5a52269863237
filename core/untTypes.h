#pragma once

#include <QString>

// "[да]" or "[нет]", translated.
QString BoolToYesNo(bool value);
