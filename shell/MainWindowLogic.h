#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class TDriver;

// What the caption shows of the driver's connection.
struct TConnectionInfo
{
    int32_t ConnectionType = 0;
    int32_t ComNumber = 0;
    int32_t BaudRate = 0;
    QString ComputerName;
    QString IPAddress;
    int32_t TCPPort = 0;
};

TConnectionInfo ReadConnectionInfo(TDriver &driver);
// "Тест драйвера кассовой техники " + version + " (64-bit)".
QString GetDefCaption();
QString ConnectionCaption(const QString &base, const TConnectionInfo &info);

// What the status line shows after a page operation, read in the order of the status handler.
struct TStatusValues
{
    int32_t ResultCode = 0;
    QString ResultCodeDescription;
    QString ECRInput;
    QString ECROutput;
    int32_t OperatorNumber = 0;
};

TStatusValues ReadStatusValues(TDriver &driver);
// "(%d) %s".
QString ResultText(int32_t resultCode, const QString &description);
// A handler's failure on one line: "Ошибка: " and its message.
QString FailureText(const QString &message);
// The milliseconds, a blank and "мс".
QString ElapsedText(uint32_t milliseconds);

// The operator password box.
bool PasswordCharAccepted(QChar c);
// Strict decimal 32-bit integer (an optional sign, digits only); nullopt when the text does not convert.
std::optional<int32_t> ParsePassword(const QString &text);
// Throws EConvertError when the text does not convert.
int32_t PasswordFromText(const QString &text);
// A text about to be pasted: over 1024 characters or not an integer throws, and nothing is pasted.
void CheckPastedPassword(const QString &text);

// "  %.2d. %s" from the group's number (counting from 1) and its name.
QString GroupListText(int number, const QString &name);
// The widest the group list may grow to: up to the window less the page's minimum less 20, at most 200 or,
// when its longest item needs more, that item's width.
int ListBoxMaxWidth(int windowWidth, int listMinWidth, int pageMinWidth, int contentWidth = 0);
// A second instance of a design takes the design name with "_" and the next free number.
QString UniqueComponentName(const QString &designName, const QStringList &usedNames);
