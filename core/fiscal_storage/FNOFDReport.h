#pragma once

#include "core/MemoReport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

class IServiceQuery;
class TDriver;

// The OFD's answer code of the exchange log.
QString OFDErrorToStr(int32_t errorFlag, int32_t errorCode);
// The state of the notification transfer to the marking server.
QString MessageStateToStr(int32_t messageState);

// What FNGetInfoExchangeStatus answers.
struct TInfoExchangeStatus
{
    int32_t InfoExchangeStatus = 0;
    int32_t MessageState = 0;
    int32_t MessageCount = 0;
    int32_t DocumentNumber = 0;
    // Invalid while the queue is empty.
    QDateTime FirstDocumentDate;
};
TInfoExchangeStatus ReadInfoExchangeStatus(TDriver &driver);
void AddInfoExchangeStatus(TMemoReport &report, const TInfoExchangeStatus &status);

// What FNGetKMServerExchangeStatus answers, as the page's notification lines.
struct TKMServerExchangeStatus
{
    int32_t MessageState = 0;
    int32_t MessageCount = 0;
    int32_t MessageNumber = 0;
    QDateTime CurrentDate; // invalid when Date plus Time is zero
    int32_t FreeMemorySize = 0;
};
TKMServerExchangeStatus ReadKMServerExchangeStatus(TDriver &driver);
QStringList KMServerExchangeLines(const TKMServerExchangeStatus &status);

// The log and exchange parameters of the extended report, read from the device tables; a failed read
// ends the handler silently.
void AddOFDExchangeTables(TMemoReport &report, TDriver &driver, IServiceQuery &services);

// Date plus Time of the driver; an invalid date when both are zero.
QDateTime DriverDateTime(TDriver &driver);
