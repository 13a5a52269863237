/*
 * Registers the handlers for the table operations and the tables file. Each handler first passes
 * its command through ctx.sendCommand and returns any nonzero result from it unchanged. Only after
 * that does it touch the model's tables. A cell is addressed by the TableNumber, FieldNumber and
 * RowNumber properties. Handlers that read or write a cell report the field's structure and its
 * stored value back through the same properties. Resetting the tables is refused while a receipt
 * document or a shift is open. Export writes every cell to a file, and import reads a bounded file
 * back into the tables.
 */
#include "driver/CommandCodes.h"
#include "driver/DeviceLimits.h"
#include "driver/InputText.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"

#include <QSaveFile>
#include <QStringList>

using namespace Emulator;

namespace {

void setFieldStructure(OperationContext &ctx, const TableField &field)
{
    ctx.props.set<ZelfaProperty::FieldName>(field.name);
    ctx.props.set<ZelfaProperty::FieldType>(field.isText);
    ctx.props.set<ZelfaProperty::FieldSize>(field.size);
    // Limits travel as unsigned 32-bit values in the signed properties.
    ctx.props.set<ZelfaProperty::MINValueOfField>(static_cast<int32_t>(static_cast<uint32_t>(field.minimum)));
    ctx.props.set<ZelfaProperty::MAXValueOfField>(static_cast<int32_t>(static_cast<uint32_t>(field.maximum)));
}

void setFieldValue(OperationContext &ctx, const TableField &field, const QVariant &value)
{
    // A text field also fills the integer property, with its text read as an int32. When
    // ReadInteger gives nothing, the integer property gets 0.
    if (field.isText) {
        const std::optional<qint64> asNumber = ReadInteger(value.toString(), INT32_MIN, INT32_MAX);
        ctx.props.set<ZelfaProperty::ValueOfFieldInteger>(static_cast<int32_t>(asNumber.value_or(0)));
        ctx.props.set<ZelfaProperty::ValueOfFieldString>(value.toString());
    } else {
        // A number field's integer property keeps only its low 32 bits, while the string holds the
        // full value. For 3000000000 the integer property gets -1294967296 and the string gets
        // "3000000000".
        const qlonglong number = value.toLongLong();
        ctx.props.set<ZelfaProperty::ValueOfFieldInteger>(static_cast<int32_t>(static_cast<uint32_t>(number)));
        ctx.props.set<ZelfaProperty::ValueOfFieldString>(QString::number(number));
    }
}

// Returns null for a table or field the model does not define. With withRow, it also returns null
// for a row the table lacks. Every caller answers null with TableNotDefined.
const TableField *addressedField(OperationContext &ctx, bool withRow)
{
    const int table = ctx.props.get<ZelfaProperty::TableNumber>();
    const TableField *field = model(ctx).tables.field(table, ctx.props.get<ZelfaProperty::FieldNumber>());
    if (!field || (withRow && !model(ctx).tables.hasRow(table, ctx.props.get<ZelfaProperty::RowNumber>())))
        return nullptr;
    return field;
}

int32_t getTableStruct(OperationContext &ctx)
{
    // A nonzero result from the command is returned at once, before the model is read.
    if (const int32_t result = ctx.sendCommand(Command::TableStructure))
        return result;
    const TableDefinition *table = model(ctx).tables.table(ctx.props.get<ZelfaProperty::TableNumber>());
    if (!table)
        return ResultCodes::TableNotDefined;
    // The only query that writes the counts: a walk over the tables reads its rows and fields from here.
    ctx.props.set<ZelfaProperty::TableName>(table->name);
    ctx.props.set<ZelfaProperty::RowNumber>(table->rows);
    ctx.props.set<ZelfaProperty::FieldNumber>(static_cast<int32_t>(table->fields.size()));
    return ResultCodes::Ok;
}

int32_t getFieldStruct(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::FieldStructure))
        return result;
    const TableField *field = addressedField(ctx, false);
    if (!field)
        return ResultCodes::TableNotDefined;
    setFieldStructure(ctx, *field);
    return ResultCodes::Ok;
}

int32_t readTable(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ReadTable))
        return result;
    const TableField *field = addressedField(ctx, true);
    if (!field)
        return ResultCodes::TableNotDefined;
    setFieldStructure(ctx, *field);
    setFieldValue(ctx, *field,
                  model(ctx).tables.value(ctx.props.get<ZelfaProperty::TableNumber>(), ctx.props.get<ZelfaProperty::RowNumber>(),
                                          ctx.props.get<ZelfaProperty::FieldNumber>()));
    return ResultCodes::Ok;
}

// After a successful store, the reply is read back from the model rather than echoed from the
// caller. The properties then hold what the tables keep.
int32_t writeTable(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::WriteTable))
        return result;
    const TableField *field = addressedField(ctx, true);
    if (!field)
        return ResultCodes::TableNotDefined;
    // A number field takes whichever of the two values the caller wrote last; a text field its text.
    QVariant value;
    if (field->isText)
        value = ctx.props.get<ZelfaProperty::ValueOfFieldString>();
    else if (ctx.props.writtenAfter(ZelfaProperty::ValueOfFieldString, ZelfaProperty::ValueOfFieldInteger))
        value = ctx.props.get<ZelfaProperty::ValueOfFieldString>().trimmed();
    else if (field->maximum > INT32_MAX)
        value = QVariant::fromValue<qlonglong>(static_cast<uint32_t>(ctx.props.get<ZelfaProperty::ValueOfFieldInteger>()));
    else
        value = QVariant::fromValue<qlonglong>(ctx.props.get<ZelfaProperty::ValueOfFieldInteger>());
    const int table = ctx.props.get<ZelfaProperty::TableNumber>();
    const int row = ctx.props.get<ZelfaProperty::RowNumber>();
    const int fieldNumber = ctx.props.get<ZelfaProperty::FieldNumber>();
    // A value the tables refuse returns InvalidParameters before any property is changed.
    if (!model(ctx).tables.setValue(table, row, fieldNumber, value))
        return ResultCodes::InvalidParameters;
    setFieldStructure(ctx, *field);
    setFieldValue(ctx, *field, model(ctx).tables.value(table, row, fieldNumber));
    return ResultCodes::Ok;
}

// The table initialisation and the EEPROM initialisation both bring the settings back to the factory values.
int32_t resetTables(OperationContext &ctx, uint16_t command)
{
    // Both resets require the system administrator's password. They only run with no receipt
    // document open and no shift open.
    if (const int32_t result = ctx.sendCommand(command, {}, PasswordKind::SysAdmin))
        return result;
    if (model(ctx).receipt.document() != ReceiptModel::Document::None || model(ctx).shift.isOpen())
        return ResultCodes::NotInMode;
    model(ctx).tables.resetToDefaults();
    return ResultCodes::Ok;
}

// The tables file: one line per field, "table,row,field,value", the value running to the end of the line.
int32_t exportTables(OperationContext &ctx)
{
    // Export goes through the ReadTable command with the system administrator's password. Cells
    // are written in definition order, then by row, then by field, all 1-based. Field 2 of row 1
    // in table 3 holding "abc" becomes "3,1,2,abc\r\n".
    if (const int32_t result = ctx.sendCommand(Command::ReadTable, {}, PasswordKind::SysAdmin))
        return result;
    const DeviceTables &tables = model(ctx).tables;
    QByteArray text;
    for (const TableDefinition &table : tables.definitions())
        for (int row = 1; row <= table.rows; ++row)
            for (int field = 1; field <= static_cast<int>(table.fields.size()); ++field)
                text += QStringLiteral("%1,%2,%3,%4\r\n").arg(table.number).arg(row).arg(field)
                            .arg(tables.value(table.number, row, field).toString()).toUtf8();
    QSaveFile file(ctx.props.get<ZelfaProperty::FileName>());
    // QSaveFile writes to a temporary file and replaces the target only on commit. Any failed step
    // leaves an existing file as it was and returns InvalidParameters.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return ResultCodes::InvalidParameters;
    return ResultCodes::Ok;
}

int32_t importTables(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::WriteTable))
        return result;
    // A file that ReadBoundedFile cannot read within DeviceLimits::TablesFileBytes is refused as
    // InvalidParameters. Its text is decoded as UnmarkedText::Utf8Else1251 directs.
    const TBoundedFile file = ReadBoundedFile(ctx.props.get<ZelfaProperty::FileName>(), DeviceLimits::TablesFileBytes);
    if (file.error != TBoundedFile::Error::None)
        return ResultCodes::InvalidParameters;
    return model(ctx).tables.importText(DecodeText(file.bytes, UnmarkedText::Utf8Else1251)) ? ResultCodes::Ok
                                                                                              : ResultCodes::InvalidParameters;
}

} // namespace

void registerTableOperations(OperationTable &table)
{
    table.add(ZelfaOperation::GetTableStruct, getTableStruct);
    table.add(ZelfaOperation::GetFieldStruct, getFieldStruct);
    // Only ReadTable is registered with StoredAccess::Reads. The other operations take the table's
    // default access.
    table.add(ZelfaOperation::ReadTable, readTable, StoredAccess::Reads);
    table.add(ZelfaOperation::WriteTable, writeTable);
    table.add(ZelfaOperation::InitTable, [](OperationContext &ctx) { return resetTables(ctx, Command::InitTables); });
    table.add(ZelfaOperation::InitEEPROM, [](OperationContext &ctx) { return resetTables(ctx, Command::InitEEPROM); });
    table.add(ZelfaOperation::ExportTables, exportTables);
    table.add(ZelfaOperation::ImportTables, importTables);
}
