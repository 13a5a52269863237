#include "DeviceModel.h"

#include "driver/Exceptions.h"
#include "driver/emulator/ModelProfile.h"
#include "driver/emulator/EmulatorDatabase.h"

#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

namespace {

void ensure(bool ok, const QSqlQuery &query)
{
    if (!ok)
        throw Exception(QStringLiteral("База данных эмулятора ККТ: %1").arg(query.lastError().text()));
}

QString compact(const QJsonObject &json)
{
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

} // namespace

DeviceModel::DeviceModel(EmulatorDatabase &database, const ModelProfile &profile, QRandomGenerator &random)
    : tables(profile), FDatabase(database), FRandom(random), FFnTable(profile.parameters.value(72).value.toInt())
{
    createSchema();
    load();
}

void DeviceModel::createSchema()
{
    FDatabase.transaction([](QSqlDatabase &db) {
        QSqlQuery query(db);
        ensure(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS device_state (part TEXT PRIMARY KEY, json TEXT)")),
               query);
        PaperTape::createSchema(db);
        FiscalStorage::createSchema(db);
    });
}

QHash<QString, QJsonObject> DeviceModel::serialise() const
{
    return {{QStringLiteral("shift"), shift.toJson()},
            {QStringLiteral("receipt"), receipt.toJson()},
            {QStringLiteral("registers"), registers.toJson()},
            {QStringLiteral("tables"), tables.toJson()},
            {QStringLiteral("fiscal"), fiscal.toJson()},
            {QStringLiteral("notifications"), notifications.toJson()},
            {QStringLiteral("service"), service.toJson()},
            {QStringLiteral("wares"), wares.toJson()},
            {QStringLiteral("zReportBuffer"), zReportBuffer.toJson()}};
}

void DeviceModel::applyFactoryState()
{
    shift = ShiftModel();
    receipt = ReceiptModel();
    registers = Registers();
    tables.resetToDefaults();
    fiscal = FiscalStorage();
    notifications = NotificationStore();
    marking = MarkingChecks();
    service = ServiceState();
    wares = WareBase();
    zReportBuffer = ZReportBuffer();
    tape.discardPending();
    // A fiscal storage of the register's own series with a seeded serial number.
    fiscal.setSerial(QStringLiteral("99990789%1").arg(FRandom.bounded(100000000), 8, 10, QLatin1Char('0')));
    tables.store(FFnTable, 1, 4, fiscal.serial());
}

void DeviceModel::load()
{
    QSqlQuery query(FDatabase.connection());
    ensure(query.exec(QStringLiteral("SELECT part, json FROM device_state")), query);
    QHash<QString, QJsonObject> parts;
    FSaved.clear();
    while (query.next()) {
        const QString text = query.value(1).toString();
        parts.insert(query.value(0).toString(), QJsonDocument::fromJson(text.toUtf8()).object());
        FSaved.insert(query.value(0).toString(), text);
    }
    tape.discardPending();
    fiscal.discardPending();
    if (parts.isEmpty()) {
        applyFactoryState();
        save();
        return;
    }
    shift.fromJson(parts.value(QStringLiteral("shift")));
    receipt.fromJson(parts.value(QStringLiteral("receipt")));
    registers.fromJson(parts.value(QStringLiteral("registers")));
    tables.fromJson(parts.value(QStringLiteral("tables")));
    fiscal.fromJson(parts.value(QStringLiteral("fiscal")));
    notifications.fromJson(parts.value(QStringLiteral("notifications")));
    service.fromJson(parts.value(QStringLiteral("service")));
    wares.fromJson(parts.value(QStringLiteral("wares")));
    zReportBuffer.fromJson(parts.value(QStringLiteral("zReportBuffer")));
    FDataVersion = FDatabase.dataVersion();
}

void DeviceModel::refreshIfChanged()
{
    if (FDatabase.dataVersion() != FDataVersion)
        load();
}

void DeviceModel::reload()
{
    load();
}

void DeviceModel::save()
{
    const QHash<QString, QJsonObject> parts = serialise();
    QHash<QString, QString> changed;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        const QString text = compact(it.value());
        if (FSaved.value(it.key()) != text)
            changed.insert(it.key(), text);
    }
    if (changed.isEmpty() && tape.pending().empty() && fiscal.pending().empty())
        return;
    FDatabase.transaction([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO device_state (part, json) VALUES (?, ?) "
                                     "ON CONFLICT(part) DO UPDATE SET json = excluded.json"));
        for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
            query.addBindValue(it.key());
            query.addBindValue(it.value());
            ensure(query.exec(), query);
        }
        fiscal.appendPending(db);
        tape.appendPending(db);
    });
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        FSaved.insert(it.key(), it.value());
    FDataVersion = FDatabase.dataVersion();
}

void DeviceModel::resetToFactory()
{
    FDatabase.transaction([](QSqlDatabase &db) {
        QSqlQuery query(db);
        ensure(query.exec(QStringLiteral("DELETE FROM device_state")), query);
        PaperTape::clear(db);
        FiscalStorage::clear(db);
    });
    FSaved.clear();
    applyFactoryState();
    save();
}
