#pragma once

#include "core/MemoReport.h"

#include "driver/ZelfaCatalogue.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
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

// The flags line's caption: "Флаги кассовой техники" by default.
void AddDeviceFlags(TMemoReport &report, const StatusValues &values, bool fiscalStorage, const QString &flagsCaption = {});
// The seven fiscal-memory flags of a register without fiscal storage.
void AddFiscalMemoryFlags(TMemoReport &report, const StatusValues &values);
// An empty line, separator, heading, separator, " Режим: ", the indented mode line and a separator.
void AddModeHeading(TMemoReport &report, const StatusValues &values, const QString &heading, const QString &indent);
QString AdvancedModeText(const StatusValues &values);
QString StatusDateText(const QVariant &value);
QString StatusTimeText(const QVariant &value);
// "%.*xh, %d": the value in upper-case hex of the given digits, then in decimal.
QString HexAndDecimal(uint32_t value, int digits);
void AddSKNOStatus(TMemoReport &report, int status);

QStringList LongStatusReport(const StatusValues &values, const TStatusCapabilities &caps);
QStringList ShortStatusReport(const StatusValues &values, const TStatusCapabilities &caps);
QStringList DeviceMetricsReport(const StatusValues &values);
// The printer metrics heading and lines; withCodePageName: the code-page line also names the code page.
void AddDeviceMetrics(TMemoReport &report, const StatusValues &values, bool withCodePageName);
QStringList DriverVersionReport(const StatusValues &values);
QStringList SerialNumberReport(const QString &serialNumber);

// The model-parameter and error-code lists: the heading lines, then one line per answered item.
QStringList ModelParamsHeading();
QString ModelParamLine(int number, const QString &description, const QVariant &value);
QStringList ErrorListHeading();
QString ErrorDescriptionLine(int code, const QString &description);
