/*
 * Keeps and serialises the fiscal memory of a register from before the fiscal storage.
 * addFiscalization numbers each new fiscalization and keeps its password as the current one. The
 * first fiscalization also records the EKLZ activation. toJson writes the password, the three
 * lists and the report flag. fromJson replaces all of them, reading each value through the
 * StoredRecord helpers with the bounds passed there.
 */
#include "driver/emulator/LegacyFiscalMemory.h"

#include "driver/emulator/RegisterLimits.h"

#include <QJsonArray>

using StoredRecord::isoText;

const LegacyFiscalMemory::Fiscalization &LegacyFiscalMemory::addFiscalization(Fiscalization fiscalization,
                                                                              const QString &eklzNumber)
{
    // Numbers follow position: with two fiscalizations stored, the new one gets 3. This matches
    // the 1..MaxFiscalizations range that fromJson reads back.
    fiscalization.number = static_cast<int>(FFiscalizations.size()) + 1;
    // The latest fiscalization's password becomes the register's current one, replacing any set by
    // setTaxPassword.
    FTaxPassword = fiscalization.taxPassword;
    // Only the first fiscalization activates the EKLZ, under its own number, date and session. The
    // activation copies those fields before the move below empties the argument.
    if (FActivations.empty())
        FActivations.push_back({fiscalization.number, fiscalization.date, fiscalization.sessionNumber, eklzNumber});
    FFiscalizations.push_back(std::move(fiscalization));
    touch();
    // The reference stays valid only until the next push into FFiscalizations.
    return FFiscalizations.back();
}

QJsonObject LegacyFiscalMemory::toJson() const
{
    QJsonArray fiscalizations;
    for (const Fiscalization &f : FFiscalizations)
        fiscalizations.append(QJsonObject{{QStringLiteral("number"), f.number},
                                          {QStringLiteral("date"), isoText(f.date)},
                                          {QStringLiteral("rnm"), f.rnm},
                                          {QStringLiteral("inn"), f.inn},
                                          {QStringLiteral("taxPassword"), f.taxPassword},
                                          {QStringLiteral("sessionNumber"), f.sessionNumber}});
    QJsonArray shifts;
    for (const ShiftRecord &s : FShifts) {
        QJsonArray totals;
        for (const Currency &total : s.totals)
            totals.append(StoredRecord::moneyText(total));
        shifts.append(QJsonObject{{QStringLiteral("number"), s.number},
                                  {QStringLiteral("date"), isoText(s.date)},
                                  {QStringLiteral("totals"), totals}});
    }
    QJsonArray activations;
    for (const EklzActivation &a : FActivations)
        activations.append(QJsonObject{{QStringLiteral("number"), a.number},
                                       {QStringLiteral("date"), isoText(a.date)},
                                       {QStringLiteral("sessionNumber"), a.sessionNumber},
                                       {QStringLiteral("eklzNumber"), a.eklzNumber}});
    return {{QStringLiteral("taxPassword"), FTaxPassword},
            {QStringLiteral("fiscalizations"), fiscalizations},
            {QStringLiteral("shifts"), shifts},
            {QStringLiteral("activations"), activations},
            {QStringLiteral("fullReportPrinting"), FFullReportPrinting}};
}

void LegacyFiscalMemory::fromJson(const QJsonObject &json)
{
    using namespace StoredRecord;
    using RegisterLimits::MaxShiftNumber;
    // The password is read within 0..99999999, the same range the fiscalization passwords use.
    FTaxPassword = static_cast<int32_t>(integer(json, "taxPassword", 0, 99999999));
    // Each list is cleared and refilled, so the JSON replaces the state rather than merging with
    // it. Stored numbers are taken as they are, not renumbered.
    FFiscalizations.clear();
    for (const QJsonValue &value : array(json, "fiscalizations")) {
        const QJsonObject f = object(value, "fiscalizations");
        FFiscalizations.push_back({static_cast<int>(integer(f, "number", 1, MaxFiscalizations)), dateTime(f, "date"),
                                   text(f, "rnm"), text(f, "inn"),
                                   static_cast<int32_t>(integer(f, "taxPassword", 0, 99999999)),
                                   static_cast<int>(integer(f, "sessionNumber", 0, MaxShiftNumber))});
    }
    FShifts.clear();
    for (const QJsonValue &value : array(json, "shifts")) {
        const QJsonObject s = object(value, "shifts");
        ShiftRecord shift{static_cast<int>(integer(s, "number", 0, MaxShiftNumber)), dateTime(s, "date"), {}};
        // A shift's totals are those of its cash registers.
        const QJsonArray totals = array(s, "totals", 4);
        for (int i = 0; i < 4; ++i)
            shift.totals[static_cast<std::size_t>(i)] = money(totals.at(i), "totals", Currency(), RegisterLimits::MaxCash);
        FShifts.push_back(shift);
    }
    FActivations.clear();
    for (const QJsonValue &value : array(json, "activations")) {
        const QJsonObject a = object(value, "activations");
        // An activation's number is read in the fiscalization range, since it names the
        // fiscalization that made it.
        FActivations.push_back({static_cast<int>(integer(a, "number", 1, MaxFiscalizations)), dateTime(a, "date"),
                                static_cast<int>(integer(a, "sessionNumber", 0, MaxShiftNumber)), text(a, "eklzNumber")});
    }
    // The report flag is read back, so a long report in progress survives a reload.
    FFullReportPrinting = boolean(json, "fullReportPrinting");
}
