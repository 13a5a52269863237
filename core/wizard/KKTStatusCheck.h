#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

class TZelfa;

namespace wizard {

// What the state check reads from the register: its clock, whether the shift is closed and how many
// documents still wait for the OFD.
struct TKKTStatus
{
    QDateTime KKTTime;
    bool Closed = false;
    int32_t MessageCount = 0;
};

// How the state check presents a status: the text, its colour and the buttons.
struct TKKTStatusView
{
    QString Text;
    bool Warning = false;
    bool NextEnabled = false;
    bool SkipVisible = false;
    bool RefreshEnabled = false;
    bool CloseSessionEnabled = false;
};

// "время совпадает" within a second, else the whole minutes (when any) and " <s> сек.".
QString TimeDiffText(const QDateTime &a, const QDateTime &b);
bool TimesAgree(const QDateTime &a, const QDateTime &b);

// Reads the clock and the mode, lets the driver exchange with the OFD again and counts the documents
// not sent. Raises the driver's error; disconnects at the end unless documents wait.
TKKTStatus ReadKKTStatus(TZelfa &driver);
TKKTStatusView KKTStatusView(const TKKTStatus &status);

// Cancels an open receipt and prints the shift-closing report; disconnects at the end.
void CloseSession(TZelfa &driver);
// Sets the register's date and time to `now`; disconnects at the end.
void SyncDateTime(TZelfa &driver, const QDateTime &now);

} // namespace wizard
