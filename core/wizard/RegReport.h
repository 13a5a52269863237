#pragma once

#include <QDateTime>
#include <QLocale>

#include <cstdint>

class TSlip;
struct TRegParams;

// The registration report of `params`; `withResult` adds the title and the document's date, number and FPD.
void BuildRegReport(TSlip &slip, const TRegParams &params, bool withResult);

// "Расширенные коды причин изменения сведений о ККТ:" and one line per set bit of the reason-code table.
void AddReasonCodesEx(TSlip &slip, uint32_t reasonCodes);

// The document's date and time as the report shows them: short date, time with seconds.
QString RegDateTimeText(const QDateTime &dateTime, const QLocale &locale);
