#pragma once

#include "driver/Currency.h"
#include "driver/emulator/StoredRecord.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <array>
#include <vector>

// The fiscal memory and EKLZ of a register from before the fiscal storage: the fiscalizations with the
// tax inspector's password each set, the shift totals written at every shift closing after the first
// fiscalization, and the EKLZ activated by that fiscalization.
class LegacyFiscalMemory final : public StatePart
{
public:
    static constexpr int MaxFiscalizations = 16;

    struct Fiscalization
    {
        int number = 0;
        QDateTime date;
        QString rnm;
        QString inn;
        int32_t taxPassword = 0;
        int sessionNumber = 0; // the last shift closed before it
    };
    // Sale, purchase, sale return, purchase return.
    struct ShiftRecord
    {
        int number = 0;
        QDateTime date;
        std::array<Currency, 4> totals{};
    };
    struct EklzActivation
    {
        int number = 0; // the fiscalization that activated it
        QDateTime date;
        int sessionNumber = 0;
        QString eklzNumber;
    };

    int32_t taxPassword() const { return FTaxPassword; }
    void setTaxPassword(int32_t password) { FTaxPassword = password; touch(); }

    const std::vector<Fiscalization> &fiscalizations() const { return FFiscalizations; }
    bool fiscalized() const { return !FFiscalizations.empty(); }
    int freeFiscalizations() const { return MaxFiscalizations - static_cast<int>(FFiscalizations.size()); }
    // Numbers it, sets the new password and, on the first one, activates the EKLZ with this number.
    const Fiscalization &addFiscalization(Fiscalization fiscalization, const QString &eklzNumber);

    const std::vector<ShiftRecord> &shifts() const { return FShifts; }
    void addShift(const ShiftRecord &shift) { FShifts.push_back(shift); touch(); }

    const std::vector<EklzActivation> &activations() const { return FActivations; }

    // A long fiscal report is being printed until the next report or its interruption.
    bool fullReportPrinting() const { return FFullReportPrinting; }
    void setFullReportPrinting(bool printing) { FFullReportPrinting = printing; touch(); }

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;

private:
    int32_t FTaxPassword = 0;
    std::vector<Fiscalization> FFiscalizations;
    std::vector<ShiftRecord> FShifts;
    std::vector<EklzActivation> FActivations;
    bool FFullReportPrinting = false;
};
