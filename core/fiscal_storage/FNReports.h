#pragma once

#include "core/fiscal_storage/FNFormats.h"
#include "driver/Currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

class TDriver;

// Decoders of the fiscal storage's answers.
QString FNDocumentDataToStr(int value);
QString FNSessionStateToStr(int value);
QString FNVersionTypeToStr(int value);
QString OSUSupportStatusToStr(int value);
// The number of updated keys: the bits above the two flag bits.
int GetKeysCount(int updateKeysStatus);
// The key-update state after a session opened, from UpdateKeysResultCode and UpdateKeysStatus.
QString UpdateKeysResultText(int resultCode, int updateKeysStatus);

// The OKP key update: command code FE E1, then the fixed value in the password position.
inline constexpr std::array<uint8_t, 6> OKPKeysUpdateCommand = {0xFE, 0xE1, 0x54, 0x20, 0x14, 0x48};
QByteArray OKPKeysUpdateCommandBytes();
// The lines that the key update's answer adds: the raw exchange answers with the echoed code FE E1, the
// error byte, then the result byte (nothing for an answer without the result byte).
QStringList OKPKeysAnswerLines(const QByteArray &answer);

// The status answer.
struct TFNStatus
{
    int LifeState = 0;
    int CurrentDocument = 0;
    int DocumentData = 0;
    int SessionState = 0;
    int WarningFlags = 0;
    QDateTime DateTime;
    QString SerialNumber;
    int32_t DocumentNumber = 0;
};
TFNStatus ReadFNStatus(TDriver &driver);
void AddFNStatusReport(TMemoReport &report, const TFNStatus &status);

// A registration's data as the driver's properties hold it after a query.
struct TRegistrationData
{
    QString INN;
    QString INNOFD;
    QString KKTRegistrationNumber;
    int32_t TaxType = 0;
    int32_t WorkMode = 0;
    int32_t WorkModeEx = 0;
    int32_t RegistrationReasonCode = 0;
    int32_t RegistrationReasonCodeEx = 0;
};
TRegistrationData ReadRegistrationData(TDriver &driver);

// A found fiscal document.
struct TFNDocument
{
    int32_t DocumentType = 0;
    bool OFDTicketReceived = false;
    QDateTime DateTime;
    int32_t DocumentNumber = 0;
    int32_t FiscalSign = 0;
    TRegistrationData Registration;
    int32_t SessionNumber = 0;
    int32_t OperationType = 0;
    Currency Summ1;
    int32_t DocumentCount = 0;
    QDateTime DateTime2;
};
TFNDocument ReadFNDocument(TDriver &driver);
void AddFNDocumentReport(TMemoReport &report, const TFNDocument &document);

// The blocks of the registration reports: each adds the header line and the lines of its bits.
void AddTaxSystem(TMemoReport &report, int32_t taxType);
// The status page lists bits 0 to 5 of the work mode and 0 to 3 of the extended one, the registration
// page all eight of each.
void AddWorkMode(TMemoReport &report, int32_t workMode, int bitCount);
void AddWorkModeEx(TMemoReport &report, int32_t workModeEx, int bitCount);
void AddRegistrationReasonCodeEx(TMemoReport &report, int32_t reasonCodeEx);

struct TFNFreeMemory
{
    int32_t FiveYearResource = 0;
    int32_t ThirtyDayResource = 0;
    int32_t MarkingFillPercentage = -1;
};
void AddFreeMemoryReport(TMemoReport &report, const TFNFreeMemory &memory);

// The date of a Date property joined with the time of a Time property.
QDateTime JoinDateTime(const QDateTime &date, const QDateTime &time);
