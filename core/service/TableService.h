#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class TDriver;

// A table field's structure as the driver reports it after a structure query, a read or a write.
struct TFieldInfo
{
    QString name;
    bool isText = false;
    int32_t size = 0;
    uint32_t minimum = 0;
    uint32_t maximum = 0;
};

TFieldInfo ReadFieldInfo(TDriver &driver);
// The field's value as the table page shows it: the text, or the number as unsigned 32-bit.
QString FieldValueText(TDriver &driver, bool isText);

QStringList TableStructLines(const QString &tableName, int32_t rows, int32_t fields);
// Name, type and size lines, and the limits of a number field.
QStringList FieldStructLines(const TFieldInfo &field);
// The lines after a write: the structure heading, the indented name and size.
QStringList WrittenFieldLines(const TFieldInfo &field);

// One value for row 1 of a table field.
struct TTableWrite
{
    int32_t table;
    int32_t field;
    int32_t value;
};

// Writes after a structure query on the same field; a failed call ends with the silent abort.
void SetTableValue(TDriver &driver, const TTableWrite &write);
// The same write under the register's service access code; the user's password is restored whatever happens.
void SetServiceTableValue(TDriver &driver, const TTableWrite &write, int32_t serviceAccessCode);
// The service access code the service writes use; a setting, so it is kept out of the program.
int32_t ServiceAccessCode();

QList<TTableWrite> ClassicPrintFormWrites();
QList<TTableWrite> CompactPrintFormWrites();

// The raw service commands: the code, then four bytes.
namespace ServiceCommands {
QByteArray EnterDFU();
QByteArray FormatSDCard();
QByteArray SetLastDocumentDate();
QByteArray Ethernet100Mbit(bool on);
QByteArray BoardFirmwareVersion();
}

// The board's firmware version from the raw answer (hex text): two leading characters dropped, trimmed.
QString FirmwareVersionFromAnswer(const QString &transferBytes);
QString OSUSupportText(int32_t status);
