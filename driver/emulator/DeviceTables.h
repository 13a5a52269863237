#pragma once

#include "driver/emulator/StoredRecord.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <vector>

struct ModelProfile;

struct TableField
{
    QString name;
    bool isText = false;   // FieldType: true for text, false for a number
    int size = 1;          // bytes of a number, characters of a text
    int64_t minimum = 0;
    int64_t maximum = 255;
    QVariant defaultValue; // int64 or QString
};

struct TableDefinition
{
    int number = 0;
    QString name;
    int rows = 1;
    std::vector<TableField> fields; // field 1 is fields[0]
};

// The register's settings tables: their structure (fixed per profile) and the values written into them.
class DeviceTables final : public StatePart
{
public:
    explicit DeviceTables(const ModelProfile &profile);

    const std::vector<TableDefinition> &definitions() const { return FTables; }
    const TableDefinition *table(int number) const;
    const TableField *field(int table, int field) const;
    bool hasRow(int table, int row) const;

    // The value of an existing field (the default until written).
    QVariant value(int table, int row, int field) const;
    // Refuses (false) a number outside the field's range or a text longer than the field.
    bool setValue(int table, int row, int field, const QVariant &value);
    // For the model's own writes (registration data); does nothing when the field is absent.
    void store(int table, int row, int field, const QVariant &value);
    // The tables file, one line per field, "table,row,field,value" with the value running to the end of the
    // line. Every line is checked before any value is kept: false, with nothing changed, at the first bad one.
    bool importText(const QString &text);
    void resetToDefaults() { FValues.clear(); touch(); }

    QJsonObject toJson() const override;
    void fromJson(const QJsonObject &json) override;

private:
    static QString key(int table, int row, int field);

    std::vector<TableDefinition> FTables; // sorted by number
    QMap<QString, QVariant> FValues;      // only what differs from the defaults' source: written values
};
