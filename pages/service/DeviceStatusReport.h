#pragma once

#include "driver/ZelfaCatalogue.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The memo report of the device status page: blank-led lines, padded captions, flags as [да]/[нет].
class TMemoReport final
{
public:
    static constexpr int LineWidth = 26;
    static constexpr int BoolWidth = 33;
    static constexpr int SeparatorWidth = 40;

    // One blank, then the text.
    void AddMemoLine(const QString &text);
    // The text as it is (headings and a few value lines).
    void AddDirect(const QString &text);
    // "%-*s: %s": the caption padded with blanks to the width.
    void AddLineWidth(const QString &caption, const QString &value, int width);
    void AddLine(const QString &caption, const QString &value) { AddLineWidth(caption, value, LineWidth); }
    void AddBool(const QString &caption, bool flag);
    void AddSeparator();
    // An empty line, a separator, the heading, a separator.
    void AddHeading(const QString &heading);

    const QStringList &lines() const { return FLines; }

private:
    QStringList FLines;
};

// A driver property's value as read after a query.
using StatusValues = std::function<QVariant(ZelfaProperty)>;

// What the register says it has; decides which blocks of the status reports appear.
struct TStatusCapabilities
{
    bool fiscalStorage = true;   // CapFN
    bool ravelle = false;        // CapRavelle
    bool skno = false;           // CapSKNO
    bool lastPrintResult = false; // CapLastPrintResult
    int modelId = 0;             // GetModelID
};

inline constexpr int KeyUpdateModelId = 254;

QString PortNumToStr(int portNumber);
QString FMRecordTypeToStr(int recordType);
int GetKeysCount(int status);
QString UpdateKeysErrorCodeToStr(int code, int status);
QString UpdateKeysStatusToStr(int status);

void AddDeviceFlags(TMemoReport &report, const StatusValues &values, bool fiscalStorage);
void AddSKNOStatus(TMemoReport &report, int status);

QStringList LongStatusReport(const StatusValues &values, const TStatusCapabilities &caps);
QStringList ShortStatusReport(const StatusValues &values, const TStatusCapabilities &caps);
QStringList DeviceMetricsReport(const StatusValues &values);
QStringList DriverVersionReport(const StatusValues &values);
QStringList SerialNumberReport(const QString &serialNumber);

// The model-parameter and error-code lists: the heading lines, then one line per answered item.
QStringList ModelParamsHeading();
QString ModelParamLine(int number, const QString &description, const QVariant &value);
QStringList ErrorListHeading();
QString ErrorDescriptionLine(int code, const QString &description);
