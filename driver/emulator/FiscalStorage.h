#pragma once

#include "driver/Currency.h"
#include "driver/emulator/StoredRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class EmulatorDatabase;
class QRandomGenerator;
class QSqlDatabase;

// FFD document types as the document search reports them.
namespace FiscalDocumentType {
inline constexpr int Registration = 1;
inline constexpr int OpenShift = 2;
inline constexpr int Receipt = 3;
inline constexpr int CloseShift = 5;
inline constexpr int CloseFiscalMode = 6;
inline constexpr int Reregistration = 11;
inline constexpr int CorrectionReceipt = 31;
inline constexpr int CalculationStateReport = 21;
// Whether the storage writes documents of the type.
bool isKnown(int type);
}

struct FiscalDocument
{
    int number = 0;
    int type = 0;
    QDateTime date;
    uint32_t fiscalSign = 0;
    int session = 0;
    int operationType = 0; // receipts: 1 sale, 2 sale return, 3 purchase, 4 purchase return
    Currency amount;
    QByteArray tlv;        // the document's tags, its number and fiscal sign included
};

struct Registration
{
    int documentNumber = 0;
    QDateTime date;
    uint32_t fiscalSign = 0;
    QString inn;
    QString rnm;
    int taxType = 0;
    int workMode = 0;
    int workModeEx = 0;
    int reasonCode = 0;
    int reasonCodeEx = 0;

    bool operator==(const Registration &) const = default;
};

// A fiscal storage taken out of the register: its archive stays in the register's database under its serial.
struct ReplacedStorage
{
    QString serial;
    int lastDocument = 0;
    std::vector<Registration> registrations;
};

// The OFD's answer to a document: when it came and the operator's fiscal sign.
struct OfdTicket
{
    int document = 0;
    QDateTime date;
    QByteArray fiscalSignOFD;
};

// The fiscal storage: life state, registrations, the document being built, and the stored documents
// (new ones and new OFD tickets wait here until the device state is saved with them; both are rows).
class FiscalStorage final : public StatePart
{
public:
    enum LifeState { ReadyForFiscalization = 1, FiscalMode = 3, PostFiscalMode = 7 };
    // The open document as the status reports it.
    enum OpenDocument { NoDocument = 0, RegistrationReport = 1, OpenShiftReport = 2, ReceiptDocument = 4,
                        CloseShiftReport = 8, CloseFiscalModeReport = 16, ReregistrationReport = 19 };

    int lifeState() const { return FLifeState; }
    void setLifeState(int state) { FLifeState = state; touch(); }
    const QString &serial() const { return FSerial; }
    void setSerial(const QString &serial) { FSerial = serial; touch(); }
    int lastDocumentNumber() const { return FLastDocument; }
    int firstUnsentDocument() const { return FLastDocument >= FFirstUnsent ? FFirstUnsent : 0; }
    int unsentCount() const { return FLastDocument >= FFirstUnsent ? FLastDocument - FFirstUnsent + 1 : 0; }

    // The OFD acknowledges up to `count` of the oldest unsent documents; returns how many it acknowledged.
    int acknowledgeOldest(int count, const QDateTime &now, QRandomGenerator &random);
    std::optional<OfdTicket> ticket(const EmulatorDatabase &database, int document) const;

    const std::vector<Registration> &registrations() const { return FRegistrations; }
    void addRegistration(const Registration &registration) { FRegistrations.push_back(registration); touch(); }

    int openDocument() const { return FOpenDocument; }
    void beginDocument(int openDocument) { FOpenDocument = openDocument; touch(); }
    void cancelDocument();

    // Tags sent for the document being built, in order; taken by the next stored document. Whatever call
    // brought them, their text is checked as typed text is (EUnprintableText) before any is kept.
    void addDocumentTags(const QByteArray &tlv);
    // The tags for the document being stored; throws EStoredStateRefused, nothing taken, for stored tags whose text
    // the register cannot print (an earlier release kept them).
    QByteArray takeDocumentTags();
    // Drops the tags of a document that is cancelled, whatever they hold.
    void dropDocumentTags();
    // A composite tag being built (FNBeginSTLVTag, FNAddTag, then a send of the same tag); its members are
    // checked as the document's tags are. A member is not added (false) with no composite begun or past a tag's
    // length; a stored composite already past it throws EStoredStateRefused, as its send does.
    void beginComposite(int tag);
    bool addToComposite(const QByteArray &tlv);
    // The composite as one tag; nothing when none of that number is being built. Throws EStoredStateRefused for a
    // stored composite past a tag's length.
    std::optional<QByteArray> takeComposite(int tag);

    // Numbers the document, signs it and keeps it; returns the stored document. Throws EAccumulationOverflow,
    // nothing kept, when the numbers have run out.
    const FiscalDocument &storeDocument(FiscalDocument document, uint32_t fiscalSign);

    std::optional<FiscalDocument> find(const EmulatorDatabase &database, int number) const;
    // Whether the document is stored, without reading it.
    bool contains(const EmulatorDatabase &database, int number) const;
    // Only the document's date, as the OFD link checks on every call: a statement kept prepared.
    std::optional<QDateTime> documentDate(const EmulatorDatabase &database, int number) const;
    // A document of this storage or of a replaced one, by the storage's serial.
    std::optional<FiscalDocument> find(const EmulatorDatabase &database, const QString &serial, int number) const;

    // Storages fitted before this one, oldest first.
    const std::vector<ReplacedStorage> &replaced() const { return FReplaced; }
    // Takes this storage out, its documents and tickets moved to the archive under its serial, and fits a
    // new one ready for fiscalization. The caller checks that the register allows the replacement.
    void replace(QSqlDatabase &db, const QString &newSerial);
    const std::vector<FiscalDocument> &pending() const { return FPending; }
    static void createSchema(QSqlDatabase &db);
    static void clear(QSqlDatabase &db);

    QJsonObject toJson() const override;
    QByteArray record() const override;
    void fromJson(const QJsonObject &json) override;
    // Reads no rows: checks the counters against the archive's first and last numbers.
    void loadRows(QSqlDatabase &db) override;
    void saveRows(QSqlDatabase &db) override;

private:
    const QByteArray &currentRegistrationsText() const;
    // Throws EStoredStateRefused, naming the tag and its size, for a stored composite past a tag's length.
    void checkCompositeLength() const;

    int FLifeState = ReadyForFiscalization;
    QString FSerial;
    int FLastDocument = 0;
    int FFirstUnsent = 1;
    int FOpenDocument = NoDocument;
    std::vector<Registration> FRegistrations;
    std::vector<OfdTicket> FNewTickets;
    QByteArray FDocumentTags;
    int FCompositeTag = 0;
    QByteArray FComposite;
    std::vector<FiscalDocument> FPending;
    std::vector<ReplacedStorage> FReplaced;
    // The registrations change a few times in a storage's life, and their dates are slow to format: their
    // text is kept with the list it was written from.
    mutable std::vector<Registration> FWrittenRegistrations;
    mutable QByteArray FRegistrationsText;
    // The last date read from the archive, by document number: the OFD link asks for the same one on every call.
    mutable std::optional<std::pair<int, QDateTime>> FReadDate;
};
