#pragma once

#include "driver/Currency.h"
#include "driver/emulator/StoredRecord.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <array>
#include <optional>

// The register's goods base: entries by goods code, and the money registers kept per code.
class WareBase final : public StatePart
{
public:
    static constexpr int MaxCode = 99999;
    static constexpr int MaxDepartment = 16;

    struct Ware
    {
        int department = 0;
        Currency price;
        std::array<int, 4> taxes{};
        QString name;
    };
    // What was sold, bought and returned of one code: in the open receipt and in the shift.
    struct CashRegisters
    {
        std::array<Currency, 4> receipt{}; // sale, purchase, sale return, purchase return
        std::array<Currency, 4> shift{};
    };

    std::optional<Ware> find(int code) const;
    void update(int code, const Ware &ware);
    // False when the code has no entry.
    bool remove(int code);
    QList<int> codes() const { return FWares.keys(); }
    CashRegisters registers(int code) const { return FRegisters.value(code); }
    // A new shift starts the per-code shift registers from zero.
    void closeShift();

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;

private:
    QMap<int, Ware> FWares;
    QMap<int, CashRegisters> FRegisters;
};
