#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

struct TRegParams;

// The plain text files exchanged with the retail chain's systems in X5 mode. Written files are Windows
// Cyrillic text with CR LF after every line; read files are the same unless a byte-order mark says
// UTF-8 or UTF-16. Every failure raises Exception with a text for the user.
namespace wizard {

// The fixed addresses the registration report names; the cashier page presets its edits with them.
inline constexpr const char *X5TaxOfficeSite = "www.nalog.gov.ru";
inline constexpr const char *X5SenderEmail = "noreply@check.retail.example";

// A chain's parameters file is a page of text; anything far larger is not one.
inline constexpr qsizetype MaxX5FileSize = 1024 * 1024;

// The lines of a file's bytes: a byte-order mark selects UTF-8 or UTF-16, else Windows Cyrillic;
// lines end at CR LF, LF or CR.
QStringList DecodeX5Text(const QByteArray &bytes);
// The lines in Windows Cyrillic, each followed by CR LF; a character the code page cannot hold raises.
QByteArray EncodeX5Text(const QStringList &lines);

QStringList ReadX5File(const QString &fileName);
// Replaces the file only once the whole text is written.
void WriteX5File(const QString &fileName, const QStringList &lines);

// "dd.mm.yyyy hh:nn:ss", as the chain's files hold dates.
QString X5DateTimeText(const QDateTime &dateTime);

// Proposed name "<yyyymmdd>_<NN>_<factory code>_<serial>.txt"; characters of the factory code and serial
// that are not letters, digits, '-' or '_' are left out, so register data cannot change the folder.
QString X5FileName(int32_t docNumber, const QString &serial, const QDateTime &date, const QString &factoryCode);

// Reads the registration parameters into the record in the file's fixed key order; the first missing key
// or bad value raises and leaves the fields read before it.
void ParseX5RegParams(TRegParams &params, const QStringList &lines);
void LoadX5RegParams(TRegParams &params, const QString &fileName);

QStringList X5RegReportLines(const TRegParams &params);
void SaveX5RegReport(const TRegParams &params, const QString &fileName);

// The connected register as the chain's device-parameters file describes it.
struct TX5KKTParamsRec
{
    QString FactoryCode;
    QString KKTSerial;
    QString KKTModel;
    QString FNSerial;
    QString FNModel;
    QString KKTModelNumber;
    QString AutomatNumber;

    QStringList Lines() const;
    void SaveX5KKTParams(const QString &fileName) const;
};

// The archive-closing document as the chain's closing report holds it.
struct TX5CloseFNRec
{
    QString UserName;
    QString Address;
    QString PayPlace;
    QString INN;
    QString RNM;
    QString KKTSerial;
    int32_t FFD = 0;
    int32_t SessionNumber = 0;
    QString Cashier;
    QString CashierINN;
    QString FNSerial;
    QDateTime DateTime;
    int32_t DocNumber = 0;
    QString FiscalSign;

    QStringList Lines() const;
    void SaveX5CloseReport(const QString &fileName) const;
};

} // namespace wizard
