#pragma once

#include "core/fiscal_storage/FNReports.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

class TDriver;

// The INN kinds of the registration page, in list order.
enum class TINNType { Individual = 0, Organisation = 1 };
// Raises the program's exception when the INN does not have the kind's length (12 or 10).
void CheckINNLength(TINNType innType, const QString &inn);
int INNMaxLength(TINNType innType);

// The registration data as the page's fields hold them.
struct TRegistrationInput
{
    TINNType INNType = TINNType::Individual;
    QString INN;
    QString KKTRegistrationNumber;
    QString TaxType;
    QString WorkMode;
    bool AutomaticMode = false;
    QString AutomatNumber;
    uint8_t WorkModeEx = 0;
    QString ReasonCodeEx;
    int TimeZone = -1;   // list position, -1 for none
    int ReasonCode = 0;  // list position of the older single reason code
};

// Builds the report about registration / re-registration with the data and writes the result lines.
// A refused driver call ends it with the silent abort; the driver's Timeout is always put back.
void BuildRegistrationReport(TDriver &driver, const TRegistrationInput &input, TMemoReport &report);
void BuildReregistrationReport(TDriver &driver, const TRegistrationInput &input, TMemoReport &report);

// Keeps the driver's Timeout at least at the building reports' minimum while it lives.
class TTimeoutGuard final
{
public:
    static constexpr int32_t MinimumTimeout = 10000;
    explicit TTimeoutGuard(TDriver &driver);
    ~TTimeoutGuard();
    TTimeoutGuard(const TTimeoutGuard &) = delete;
    TTimeoutGuard &operator=(const TTimeoutGuard &) = delete;

private:
    TDriver &FDriver;
    int32_t FSaved;
};

// The question before registering with modes that need OSU support; empty when nothing needs asking.
// queryResult is the OSU status query's result, osuStatus the status it answered.
QString OSUQuestionText(int32_t queryResult, int32_t osuStatus);

// The time zones of the place of settlement: list captions and the hint of each (-1: none chosen).
QStringList TimeZoneCaptions();
QString TimeZoneHint(int index);

// A registration as read back from the fiscal storage.
struct TFiscalizationResult
{
    TRegistrationData Data;
    QDateTime Date;
    QDateTime Time;
    int32_t DocumentNumber = 0;
    int32_t FiscalSign = 0;
};
// The last registration (with the table fallbacks for the OFD INN and the extended modes) or one by number.
TFiscalizationResult ReadFiscalizationResult(TDriver &driver);
TFiscalizationResult ReadFiscalizationResultByNumber(TDriver &driver, int32_t registrationNumber);
void AddFiscalizationReport(TMemoReport &report, const QString &header, const TFiscalizationResult &result);
