#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The group separator (1Dh) as the marking pages write it in text fields.
inline constexpr char GroupSeparatorNotation[] = "<0x1D>";

// The memo's text without its line breaks (CR LF pairs, and the bare LF of a Qt memo).
QString TextWithoutLineBreaks(const QString &text);
// The code text as it goes to the driver: CR/LF pairs removed, every "<0x1D>" (any case) one GS character.
QString MarkingCodeFromText(const QString &text);
// The other way, for pasted or typed text: every GS character becomes "<0x1D>".
QString GroupSeparatorsToNotation(const QString &text);

// Product code types (MarkingType) with their texts; GS1 DataMatrix adds the MarkingTypeEx text.
QString ProductTypeText(int32_t markingType, int32_t markingTypeEx);

// The value tables of the marking answers; unlisted values give "неизвестное значение" unless noted.
QString CheckItemLocalErrorText(int32_t value);
QString MarkingType2Text(int32_t value);
QString KMServerErrorCodeText(int32_t value);   // unlisted: empty
QString ErrorReasonText(int32_t value);
QString MarkingTypeExText(int32_t value);       // unlisted: empty
QString MessageStateText(int32_t value);
QString MCCheckStatusText(int32_t value);
QString MCNotificationStatusText(int32_t value);
QString MCStorageSizeText(int32_t value);

// The lines that explain the bits of CheckItemLocalResult (one or two) and KMServerCheckingStatus (five).
QStringList LocalResultLines(int32_t value);
QStringList ServerStatusLines(int32_t value);

// The driver's answer to a recognition or a check, as the check report needs it.
struct TMarkingCheckAnswer final
{
    int32_t CheckItemLocalResult = -1;
    int32_t CheckItemLocalError = 0;
    int32_t MarkingType2 = 0;
    int32_t KMServerErrorCode = -1;
    int32_t KMServerCheckingStatus = 0;
    QString TLVDataHex;
};

// Which button asked: the two differ only in the padding of the error-reason label.
enum class TCheckReportSource { SendButton, CheckButton };

QStringList MarkingCheckReport(const TMarkingCheckAnswer &answer, TCheckReportSource source);
