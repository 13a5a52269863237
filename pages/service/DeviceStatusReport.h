#pragma once

#include "shell/MemoReport.h"

#include "driver/ZelfaCatalogue.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The memo report of the device status page: blank-led lines, padded captions, flags as [да]/[нет].
// The widths of the device status page's memo reports.
inline constexpr TMemoWidths StatusMemoWidths{26, 33};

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
