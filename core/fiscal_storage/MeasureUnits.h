#pragma once

#include <QStringList>

// The FFD 1.2 measures of quantity as the FN pages list them: "code. name"; the code is the number before
// the point.
QStringList MeasureUnitItems();
int MeasureUnitCode(const QString &item);
