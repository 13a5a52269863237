#pragma once

#include <QString>

#include <cstdint>

// The proposed name of an FN archive, "Arc_<serial, 16 digits>_<first>_<last>".
// Raises EConvertError when the trimmed serial number is not a whole number.
QString FNArchiveFileName(const QString &fnSerialNumber, int32_t firstDocument, int32_t lastDocument);

// The save dialog's filter decides the suffix: 1 ".crpt", 2 ".txt", appended even when present.
QString FNArchiveFileNameForFilter(const QString &chosenName, int filterIndex);
// The driver's FNArchiveType for the chosen filter.
inline int FNArchiveTypeForFilter(int filterIndex) { return filterIndex - 1; }
