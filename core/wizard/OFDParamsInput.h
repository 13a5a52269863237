#pragma once

#include "core/wizard/InputChecks.h"
#include "core/wizard/OFDTemplate.h"

struct TRegParams;

namespace wizard {

class DriverAccess;

// The tax service's official web site, the default and the reference of the check.
inline constexpr const char *OfficialTaxOfficeURL = "www.nalog.gov.ru";

// The record's values, or the register's OFD and FN tables where the record has none. The OFD server
// and port are read only when the register has an OFD table, the marking-code server only for FFD 1.2;
// otherwise those values stay as given in `shown`.
TOFDValues ReadOFDValues(DriverAccess &access, const TRegParams &params, const TOFDValues &shown);
// Raises the first failed check's text; asks before accepting a tax site other than the official one.
void ValidateOFDValues(const TOFDValues &values, const TRegParams &params, const QuestionAsker &ask);
// Copies the values into the record: the OFD port as a number (empty: 0, else EConvertError), the
// marking-code port 0 when not a number.
void StoreOFDValues(const TOFDValues &values, TRegParams &params);

} // namespace wizard
