#include "FiscalStorage.h"

#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/Tlv.h"
#include "driver/Exceptions.h"
#include "driver/TagNumbers.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

void ensure(bool ok, const QSqlQuery &query)
{
    if (!ok)
        throw Exception(QStringLiteral("Архив ФН эмулятора ККТ: %1").arg(query.lastError().text()));
}

// The operator's fiscal sign in a ticket.
constexpr int OfdSignLength = 18;

} // namespace

void FiscalStorage::cancelDocument()
{
    FOpenDocument = NoDocument;
    FDocumentTags.clear();
    FCompositeTag = 0;
    FComposite.clear();
}

QByteArray FiscalStorage::takeDocumentTags()
{
    QByteArray tags = FDocumentTags;
    FDocumentTags.clear();
    return tags;
}

void FiscalStorage::beginComposite(int tag)
{
    FCompositeTag = tag;
    FComposite.clear();
}

bool FiscalStorage::addToComposite(const QByteArray &tlv)
{
    if (FCompositeTag == 0)
        return false;
    FComposite.append(tlv);
    return true;
}

std::optional<QByteArray> FiscalStorage::takeComposite(int tag)
{
    if (FCompositeTag == 0 || FCompositeTag != tag)
        return std::nullopt;
    QByteArray result = Tlv::encode(static_cast<uint16_t>(tag), FComposite);
    FCompositeTag = 0;
    FComposite.clear();
    return result;
}

int FiscalStorage::acknowledgeOldest(int count, const QDateTime &now, QRandomGenerator &random)
{
    const int acknowledged = std::clamp(count, 0, unsentCount());
    for (int i = 0; i < acknowledged; ++i) {
        QByteArray sign(OfdSignLength, '\0');
        for (char &byte : sign)
            byte = static_cast<char>(random.bounded(256));
        FTickets.push_back({FFirstUnsent++, now, sign});
    }
    return acknowledged;
}

std::optional<OfdTicket> FiscalStorage::ticket(int document) const
{
    for (const OfdTicket &t : FTickets)
        if (t.document == document)
            return t;
    return std::nullopt;
}

const FiscalDocument &FiscalStorage::storeDocument(FiscalDocument document, uint32_t fiscalSign)
{
    document.number = ++FLastDocument;
    document.fiscalSign = fiscalSign;
    document.tlv = Tlv::unixTime(Tag::DateTime, document.date) + Tlv::uint32(Tag::DocumentNumber, static_cast<uint32_t>(document.number))
                   + document.tlv + Tlv::uint32(Tag::FiscalSign, fiscalSign);
    FOpenDocument = NoDocument;
    FPending.push_back(std::move(document));
    return FPending.back();
}

void FiscalStorage::createSchema(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensure(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS fn_documents (number INTEGER PRIMARY KEY, "
                                     "type INTEGER NOT NULL, date TEXT NOT NULL, fiscal_sign INTEGER NOT NULL, "
                                     "session INTEGER, operation INTEGER, amount INTEGER, tlv BLOB)")),
           query);
}

void FiscalStorage::clear(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensure(query.exec(QStringLiteral("DELETE FROM fn_documents")), query);
}

void FiscalStorage::appendPending(QSqlDatabase &db)
{
    if (FPending.empty())
        return;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO fn_documents (number, type, date, fiscal_sign, session, operation, "
                                 "amount, tlv) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const FiscalDocument &d : FPending) {
        query.addBindValue(d.number);
        query.addBindValue(d.type);
        query.addBindValue(d.date.toString(Qt::ISODate));
        query.addBindValue(static_cast<qlonglong>(d.fiscalSign));
        query.addBindValue(d.session);
        query.addBindValue(d.operationType);
        query.addBindValue(static_cast<qlonglong>(d.amount.scaled()));
        query.addBindValue(d.tlv);
        ensure(query.exec(), query);
    }
    FPending.clear();
}

std::optional<FiscalDocument> FiscalStorage::find(const EmulatorDatabase &database, int number) const
{
    for (const FiscalDocument &d : FPending)
        if (d.number == number)
            return d;
    QSqlQuery query(database.connection());
    query.prepare(QStringLiteral("SELECT type, date, fiscal_sign, session, operation, amount, tlv "
                                 "FROM fn_documents WHERE number = ?"));
    query.addBindValue(number);
    ensure(query.exec(), query);
    if (!query.next())
        return std::nullopt;
    FiscalDocument d;
    d.number = number;
    d.type = query.value(0).toInt();
    d.date = QDateTime::fromString(query.value(1).toString(), Qt::ISODate);
    d.fiscalSign = static_cast<uint32_t>(query.value(2).toLongLong());
    d.session = query.value(3).toInt();
    d.operationType = query.value(4).toInt();
    d.amount = Currency::fromScaled(query.value(5).toLongLong());
    d.tlv = query.value(6).toByteArray();
    return d;
}

QJsonObject FiscalStorage::toJson() const
{
    QJsonArray registrations;
    for (const Registration &r : FRegistrations)
        registrations.append(QJsonObject{{QStringLiteral("document"), r.documentNumber},
                                         {QStringLiteral("date"), r.date.toString(Qt::ISODate)},
                                         {QStringLiteral("fiscalSign"), static_cast<qint64>(r.fiscalSign)},
                                         {QStringLiteral("inn"), r.inn},
                                         {QStringLiteral("rnm"), r.rnm},
                                         {QStringLiteral("taxType"), r.taxType},
                                         {QStringLiteral("workMode"), r.workMode},
                                         {QStringLiteral("workModeEx"), r.workModeEx},
                                         {QStringLiteral("reasonCode"), r.reasonCode},
                                         {QStringLiteral("reasonCodeEx"), r.reasonCodeEx}});
    QJsonArray tickets;
    for (const OfdTicket &t : FTickets)
        tickets.append(QJsonObject{{QStringLiteral("document"), t.document},
                                   {QStringLiteral("date"), t.date.toString(Qt::ISODate)},
                                   {QStringLiteral("sign"), QString::fromLatin1(t.fiscalSignOFD.toHex())}});
    return {{QStringLiteral("lifeState"), FLifeState},
            {QStringLiteral("tickets"), tickets},
            {QStringLiteral("serial"), FSerial},
            {QStringLiteral("lastDocument"), FLastDocument},
            {QStringLiteral("firstUnsent"), FFirstUnsent},
            {QStringLiteral("openDocument"), FOpenDocument},
            {QStringLiteral("registrations"), registrations},
            {QStringLiteral("documentTags"), QString::fromLatin1(FDocumentTags.toHex())},
            {QStringLiteral("compositeTag"), FCompositeTag},
            {QStringLiteral("composite"), QString::fromLatin1(FComposite.toHex())}};
}

void FiscalStorage::fromJson(const QJsonObject &json)
{
    FLifeState = json.value(QStringLiteral("lifeState")).toInt(ReadyForFiscalization);
    FSerial = json.value(QStringLiteral("serial")).toString();
    FLastDocument = json.value(QStringLiteral("lastDocument")).toInt();
    FFirstUnsent = json.value(QStringLiteral("firstUnsent")).toInt(1);
    FOpenDocument = json.value(QStringLiteral("openDocument")).toInt();
    FRegistrations.clear();
    for (const QJsonValue &value : json.value(QStringLiteral("registrations")).toArray()) {
        const QJsonObject o = value.toObject();
        FRegistrations.push_back({o.value(QStringLiteral("document")).toInt(),
                                  QDateTime::fromString(o.value(QStringLiteral("date")).toString(), Qt::ISODate),
                                  static_cast<uint32_t>(o.value(QStringLiteral("fiscalSign")).toInteger()),
                                  o.value(QStringLiteral("inn")).toString(), o.value(QStringLiteral("rnm")).toString(),
                                  o.value(QStringLiteral("taxType")).toInt(), o.value(QStringLiteral("workMode")).toInt(),
                                  o.value(QStringLiteral("workModeEx")).toInt(),
                                  o.value(QStringLiteral("reasonCode")).toInt(),
                                  o.value(QStringLiteral("reasonCodeEx")).toInt()});
    }
    FTickets.clear();
    for (const QJsonValue &value : json.value(QStringLiteral("tickets")).toArray()) {
        const QJsonObject o = value.toObject();
        FTickets.push_back({o.value(QStringLiteral("document")).toInt(),
                            QDateTime::fromString(o.value(QStringLiteral("date")).toString(), Qt::ISODate),
                            QByteArray::fromHex(o.value(QStringLiteral("sign")).toString().toLatin1())});
    }
    FDocumentTags = QByteArray::fromHex(json.value(QStringLiteral("documentTags")).toString().toLatin1());
    FCompositeTag = json.value(QStringLiteral("compositeTag")).toInt();
    FComposite = QByteArray::fromHex(json.value(QStringLiteral("composite")).toString().toLatin1());
}
