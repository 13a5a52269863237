/*
 * Implements the emulator's fiscal-storage operations: status and serial queries, registration and
 * re-registration reports, closing fiscal mode, cancelling the open document, and reading stored
 * documents by number or tag by tag. Each handler first sends its command through ctx.sendCommand
 * and returns any non-zero result unchanged; only then does it check the device model's state and
 * either fill output properties or build a FiscalDocument whose TLV goes to storeFiscalDocument.
 * Reading a document's tags takes two calls in order: requestDocumentTlv parses the document into
 * the model's documentReading list and resets its cursor, then each readDocumentTlv hands out the
 * next entry until FNNoData. registerFiscalStorageOperations binds every handler to its operation
 * code.
 */
#include "driver/CommandCodes.h"
#include "driver/DeviceTableNumbers.h"
#include "driver/emulator/DocumentText.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/Tlv.h"
#include "driver/RNMUtils.h"
#include "driver/TagNumbers.h"

#include <QRegularExpression>

using namespace Emulator;

namespace {

// The device table that holds the fiscal storage settings, its number taken from the profile's
// model parameters; every field this file reads or writes is in row 1 of it.
int fnTable(OperationContext &ctx)
{
    return ctx.device.profile().parameters.value(TableModelParameter::FiscalStorage).value.toInt();
}

QVariant fnField(OperationContext &ctx, int field)
{
    return model(ctx).tables.value(fnTable(ctx), 1, field);
}

// Life state, open document and last document number come from the storage model, the session
// state is 1 only while a shift is open, the date is the device's current time, and document data
// and warning flags are always reported as 0.
int32_t fnGetStatus(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::FNStatus))
        return result;
    DeviceModel &m = model(ctx);
    ctx.props.set<ZelfaProperty::FNLifeState>(m.fiscal.lifeState());
    ctx.props.set<ZelfaProperty::FNCurrentDocument>(m.fiscal.openDocument());
    ctx.props.set<ZelfaProperty::FNDocumentData>(0);
    ctx.props.set<ZelfaProperty::FNSessionState>(m.shift.isOpen() ? 1 : 0);
    ctx.props.set<ZelfaProperty::FNWarningFlags>(0);
    setDateAndTime(ctx, ctx.device.now());
    ctx.props.set<ZelfaProperty::SerialNumber>(m.fiscal.serial());
    ctx.props.set<ZelfaProperty::DocumentNumber>(m.fiscal.lastDocumentNumber());
    return ResultCodes::Ok;
}

int32_t fnGetSerial(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::Serial))
        return result;
    ctx.props.set<ZelfaProperty::SerialNumber>(model(ctx).fiscal.serial());
    return ResultCodes::Ok;
}

// True only when the length lies within [minimum, maximum] and every character is an ASCII digit;
// the pattern is static, so it is compiled once.
bool digitsOfLength(const QString &text, int minimum, int maximum)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return text.size() >= minimum && text.size() <= maximum && digits.match(text).hasMatch();
}

// The registration data from the properties, checked as the fiscal storage checks them.
std::optional<Registration> registrationFromProperties(OperationContext &ctx)
{
    Registration r;
    // INN and registration number are trimmed first, so surrounding spaces neither fail the checks
    // below nor reach the stored tables.
    r.inn = ctx.props.get<ZelfaProperty::INN>().trimmed();
    r.rnm = ctx.props.get<ZelfaProperty::KKTRegistrationNumber>().trimmed();
    r.taxType = ctx.props.get<ZelfaProperty::TaxType>();
    r.workMode = ctx.props.get<ZelfaProperty::WorkMode>();
    r.workModeEx = static_cast<int>(fnField(ctx, 21).toLongLong());
    // Read through uint32_t so only the low 32 bits are kept, matching the 32-bit value the
    // re-registration TLV writes back.
    r.reasonCodeEx = static_cast<int>(static_cast<uint32_t>(fnField(ctx, 22).toLongLong()));
    // The INN must be exactly 10 or 12 digits and the registration number exactly 16: "7700000000"
    // passes, an 11-digit INN or a 15-digit number gives nullopt.
    if (!(digitsOfLength(r.inn, 10, 10) || digitsOfLength(r.inn, 12, 12)) || !digitsOfLength(r.rnm, 16, 16))
        return std::nullopt;
    // The storage refuses a registration number whose check digits do not fit this INN and register.
    if (GenerateRNM(r.rnm.left(RNMWidth::Number), r.inn, fnField(ctx, 1).toString()) != r.rnm)
        return std::nullopt;
    // The tax type must be 1 to 63 and the work mode 0 to 255, so each fits the single byte the
    // report writes for it.
    if (r.taxType <= 0 || r.taxType > 63 || r.workMode < 0 || r.workMode > 255)
        return std::nullopt;
    return r;
}

// Builds the registration report, or the re-registration report when the flag is set. Checks run
// in order: storage present, life state, no receipt open, shift closed, then the property values;
// a failure returns its code before anything is written. On success the report is stored, the
// registration is appended and the life state becomes FiscalMode.
int32_t buildRegistration(OperationContext &ctx, bool reregistration)
{
    if (const int32_t result = ctx.sendCommand(reregistration ? Command::Reregistration : Command::Registration, {},
                                               PasswordKind::SysAdmin))
        return result;
    if (!hasFiscalStorage(ctx))
        return ResultCodes::NotSupported;
    DeviceModel &m = model(ctx);
    // A storage fitted in place of a closed one may start with the re-registration that names the replacement.
    constexpr int FNReplacementReason = 1;
    // True only when at least one storage has been replaced and the reason code property is 1.
    const bool replacementReport = reregistration && !m.fiscal.replaced().empty()
                                   && ctx.props.get<ZelfaProperty::RegistrationReasonCode>() == FNReplacementReason;
    const int life = m.fiscal.lifeState();
    const bool ready = life == FiscalStorage::ReadyForFiscalization;
    // Registration needs ReadyForFiscalization. Re-registration needs FiscalMode, or
    // ReadyForFiscalization when it is the replacement report, so a newly fitted storage can start
    // with it.
    if (reregistration ? !(life == FiscalStorage::FiscalMode || (ready && replacementReport)) : !ready)
        return ResultCodes::FNWrongState;
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    if (m.shift.isOpen())
        return ResultCodes::ShiftOpen;
    std::optional<Registration> registration = registrationFromProperties(ctx);
    if (!registration)
        return ResultCodes::InvalidParameters;
    // Only a re-registration carries a reason code; a first registration keeps 0, and the code
    // must fit one byte.
    if (reregistration) {
        registration->reasonCode = ctx.props.get<ZelfaProperty::RegistrationReasonCode>();
        if (registration->reasonCode < 0 || registration->reasonCode > 255)
            return ResultCodes::InvalidParameters;
    }

    // The accepted values go into fields 2, 3, 5 and 6 of the storage table before the report is
    // built.
    const int table = fnTable(ctx);
    m.tables.store(table, 1, 2, registration->inn);
    m.tables.store(table, 1, 3, registration->rnm);
    m.tables.store(table, 1, 5, registration->taxType);
    m.tables.store(table, 1, 6, registration->workMode);

    // Tag order: user (field 7), INN, address (field 9), registration number, register serial
    // (field 1), storage serial, OFD INN (field 12) and the tax systems byte.
    QByteArray tlv = Tlv::text(Tag::User, fnField(ctx, 7).toString()) + Tlv::text(Tag::Inn, registration->inn)
                     + Tlv::text(Tag::Address, fnField(ctx, 9).toString()) + Tlv::text(Tag::Rnm, registration->rnm)
                     + Tlv::text(Tag::KktSerial, fnField(ctx, 1).toString()) + Tlv::text(Tag::FnSerial, m.fiscal.serial())
                     + Tlv::text(Tag::OfdInn, fnField(ctx, 12).toString())
                     + Tlv::byte(Tag::TaxSystems, static_cast<uint8_t>(registration->taxType));
    // Each of the work mode's low six bits becomes its own one-byte tag: work mode 5 (binary 101)
    // gives 1, 0, 1, 0, 0, 0 for bits 0 to 5; bits 6 and 7 are not written.
    for (int bit = 0; bit < 6; ++bit)
        tlv += Tlv::byte(Tag::WorkModeFlags[bit], (registration->workMode >> bit) & 1);
    if (reregistration)
        tlv += Tlv::byte(Tag::ReasonCode, static_cast<uint8_t>(registration->reasonCode))
               + Tlv::uint32(Tag::ReasonCodeEx, static_cast<uint32_t>(registration->reasonCodeEx));

    print(ctx, reregistration ? Texts::tr("ОТЧЕТ ОБ ИЗМЕНЕНИИ ПАРАМЕТРОВ РЕГИСТРАЦИИ") : Texts::tr("ОТЧЕТ О РЕГИСТРАЦИИ"));
    printPair(ctx, Texts::tr("ИНН"), registration->inn);
    printPair(ctx, Texts::tr("РН ККТ"), registration->rnm);
    FiscalDocument document;
    document.type = reregistration ? FiscalDocumentType::Reregistration : FiscalDocumentType::Registration;
    document.tlv = tlv;
    storeFiscalDocument(ctx, std::move(document));
    // The last pending document is taken as the one just stored; the registration copies its
    // number, date and fiscal sign, which fnFindDocument later uses to match it.
    const FiscalDocument &stored = m.fiscal.pending().back();
    registration->documentNumber = stored.number;
    registration->date = stored.date;
    registration->fiscalSign = stored.fiscalSign;
    m.fiscal.addRegistration(*registration);
    m.fiscal.setLifeState(FiscalStorage::FiscalMode);
    m.tape.cut(false);
    return ResultCodes::Ok;
}

// Opens the registration document before it is built: in FiscalMode it becomes a re-registration
// report, in ReadyForFiscalization a registration report; any other life state, or an open shift,
// is refused.
int32_t beginRegistration(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::BeginRegistration, {}, PasswordKind::SysAdmin))
        return result;
    if (!hasFiscalStorage(ctx))
        return ResultCodes::NotSupported;
    DeviceModel &m = model(ctx);
    const int life = m.fiscal.lifeState();
    if (life != FiscalStorage::ReadyForFiscalization && life != FiscalStorage::FiscalMode)
        return ResultCodes::FNWrongState;
    if (m.shift.isOpen())
        return ResultCodes::ShiftOpen;
    ensureDocumentNumberLeft(ctx, false);
    m.fiscal.beginDocument(life == FiscalStorage::FiscalMode ? FiscalStorage::ReregistrationReport
                                                             : FiscalStorage::RegistrationReport);
    return ResultCodes::Ok;
}

// Copies a registration into the output properties. The fiscal sign goes out twice: as a signed
// 32-bit number, where 3000000000 shows as -1294967296, and as the decimal text "3000000000".
void setRegistrationProperties(OperationContext &ctx, const Registration &r)
{
    ctx.props.set<ZelfaProperty::INN>(r.inn);
    ctx.props.set<ZelfaProperty::INNOFD>(fnField(ctx, 12).toString());
    ctx.props.set<ZelfaProperty::KKTRegistrationNumber>(r.rnm);
    ctx.props.set<ZelfaProperty::TaxType>(r.taxType);
    ctx.props.set<ZelfaProperty::WorkMode>(r.workMode);
    ctx.props.set<ZelfaProperty::WorkModeEx>(r.workModeEx);
    ctx.props.set<ZelfaProperty::RegistrationReasonCode>(r.reasonCode);
    ctx.props.set<ZelfaProperty::RegistrationReasonCodeEx>(r.reasonCodeEx);
    setDateAndTime(ctx, r.date);
    ctx.props.set<ZelfaProperty::DocumentNumber>(r.documentNumber);
    ctx.props.set<ZelfaProperty::FiscalSign>(static_cast<int32_t>(r.fiscalSign));
    ctx.props.set<ZelfaProperty::FiscalSignAsString>(QString::number(r.fiscalSign));
}

// With byNumber the 1-based RegistrationNumber property picks the registration, otherwise the
// latest one; with no registrations the number is 0 and the result is FNNoData.
int32_t fiscalizationResult(OperationContext &ctx, bool byNumber)
{
    if (const int32_t result = ctx.sendCommand(Command::FiscalizationResult))
        return result;
    const auto &registrations = model(ctx).fiscal.registrations();
    const int number = byNumber ? ctx.props.get<ZelfaProperty::RegistrationNumber>() : static_cast<int>(registrations.size());
    if (number < 1 || number > static_cast<int>(registrations.size()))
        return ResultCodes::FNNoData;
    setRegistrationProperties(ctx, registrations[static_cast<std::size_t>(number - 1)]);
    return ResultCodes::Ok;
}

// Stores the closing report and moves the storage to PostFiscalMode; refused unless the storage is
// in FiscalMode with no receipt open and the shift closed.
int32_t closeFiscalMode(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::CloseFiscalMode, {}, PasswordKind::SysAdmin))
        return result;
    DeviceModel &m = model(ctx);
    if (!hasFiscalStorage(ctx))
        return ResultCodes::NotSupported;
    if (m.fiscal.lifeState() != FiscalStorage::FiscalMode)
        return ResultCodes::FNWrongState;
    if (m.receipt.document() != ReceiptModel::Document::None)
        return ResultCodes::ReceiptOpen;
    if (m.shift.isOpen())
        return ResultCodes::ShiftOpen;
    // The closing is signed by the operator whose password it came with: the name in the cashiers' table.
    constexpr int CashierNameField = 2;
    constexpr uint16_t CashierTag = 1021;
    // The operator number property selects the cashiers' table row; an empty or all-space name
    // adds neither a printed line nor a tag.
    const QString cashier =
        m.tables.value(DeviceTable::Cashiers, ctx.props.get<ZelfaProperty::OperatorNumber>(), CashierNameField).toString().trimmed();
    print(ctx, Texts::tr("ОТЧЕТ О ЗАКРЫТИИ ФН"));
    FiscalDocument document;
    document.type = FiscalDocumentType::CloseFiscalMode;
    const Registration &last = m.fiscal.registrations().back();
    // INN and registration number come from the latest registration.
    document.tlv = Tlv::text(Tag::Inn, last.inn) + Tlv::text(Tag::Rnm, last.rnm);
    if (!cashier.isEmpty()) {
        printPair(ctx, Texts::tr("КАССИР"), cashier);
        document.tlv += Tlv::text(CashierTag, cashier);
    }
    storeFiscalDocument(ctx, std::move(document));
    m.fiscal.setLifeState(FiscalStorage::PostFiscalMode);
    m.tape.cut(false);
    return ResultCodes::Ok;
}

// Opens the closing document; checkFiscalMode's non-zero result is returned as it is, and an open
// shift is refused.
int32_t beginCloseFiscalMode(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::BeginCloseFiscalMode, {}, PasswordKind::SysAdmin))
        return result;
    if (const int32_t result = checkFiscalMode(ctx))
        return result;
    if (model(ctx).shift.isOpen())
        return ResultCodes::ShiftOpen;
    ensureDocumentNumberLeft(ctx, false);
    model(ctx).fiscal.beginDocument(FiscalStorage::CloseFiscalModeReport);
    return ResultCodes::Ok;
}

// No life state or open document check is made here; the storage's own cancelDocument decides what
// is reset.
int32_t cancelDocument(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::CancelDocument, {}, PasswordKind::SysAdmin))
        return result;
    model(ctx).fiscal.cancelDocument();
    return ResultCodes::Ok;
}

// The first entry with the tag, or null when there is none; the pointer points into entries, so it
// is valid only while that vector lives.
const Tlv::Entry *findTag(const std::vector<Tlv::Entry> &entries, uint16_t tag)
{
    const auto it = std::find_if(entries.begin(), entries.end(), [tag](const Tlv::Entry &e) { return e.tag == tag; });
    return it == entries.end() ? nullptr : &*it;
}

// Reports a stored document by the number in DocumentNumber. When a registration was stored as
// this document, its properties are set first, and the document's own date, sign and tags then
// overwrite the matching ones. A tag missing from the TLV leaves that property as it was.
int32_t fnFindDocument(OperationContext &ctx)
{
    const int32_t number = ctx.props.get<ZelfaProperty::DocumentNumber>();
    if (const int32_t result = ctx.sendCommand(Command::FindDocument))
        return result;
    const std::optional<FiscalDocument> document = model(ctx).fiscal.find(model(ctx).database(), number);
    if (!document)
        return ResultCodes::FNNoData;
    ctx.props.set<ZelfaProperty::DocumentType>(document->type);
    // No ticket is looked up here: the flag is always reported as not received.
    ctx.props.set<ZelfaProperty::OFDTicketReceived>(false);
    ctx.props.set<ZelfaProperty::DocumentNumber>(document->number);
    for (const Registration &registration : model(ctx).fiscal.registrations())
        if (registration.documentNumber == document->number)
            setRegistrationProperties(ctx, registration);
    setDateAndTime(ctx, document->date);
    ctx.props.set<ZelfaProperty::FiscalSign>(static_cast<int32_t>(document->fiscalSign));
    ctx.props.set<ZelfaProperty::FiscalSignAsString>(QString::number(document->fiscalSign));
    ctx.props.set<ZelfaProperty::SessionNumber>(document->session);
    ctx.props.set<ZelfaProperty::OperationType>(document->operationType);
    ctx.props.set<ZelfaProperty::Summ1>(document->amount);
    const std::vector<Tlv::Entry> entries = Tlv::parse(document->tlv);
    if (const Tlv::Entry *inn = findTag(entries, Tag::Inn))
        ctx.props.set<ZelfaProperty::INN>(Tlv::decodeText(inn->value));
    if (const Tlv::Entry *rnm = findTag(entries, Tag::Rnm))
        ctx.props.set<ZelfaProperty::KKTRegistrationNumber>(Tlv::decodeText(rnm->value));
    if (const Tlv::Entry *tax = findTag(entries, Tag::TaxSystems))
        ctx.props.set<ZelfaProperty::TaxType>(static_cast<int32_t>(Tlv::number(tax->value)));
    if (const Tlv::Entry *reason = findTag(entries, Tag::ReasonCode))
        ctx.props.set<ZelfaProperty::RegistrationReasonCode>(static_cast<int32_t>(Tlv::number(reason->value)));
    if (const Tlv::Entry *unsent = findTag(entries, Tag::UnsentCount))
        ctx.props.set<ZelfaProperty::DocumentCount>(static_cast<int32_t>(Tlv::number(unsent->value)));
    if (const Tlv::Entry *first = findTag(entries, Tag::FirstUnsentDate)) {
        // Stored as if the wall-clock time were UTC.
        const QDateTime utc = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(Tlv::number(first->value)), Qt::UTC);
        ctx.props.set<ZelfaProperty::Date2>(TDateTime::fromDate(utc.date()));
        ctx.props.set<ZelfaProperty::Time2>(TDateTime::fromTime(utc.time()));
    }
    return ResultCodes::Ok;
}

// Example: last document 10 and first unsent 8 give count 3, status 0x02 and document number 8;
// the date is set only when that document is found.
int32_t infoExchangeStatus(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ExchangeStatus))
        return result;
    const FiscalStorage &fiscal = model(ctx).fiscal;
    // Bit 1: a message waits for the OFD.
    ctx.props.set<ZelfaProperty::InfoExchangeStatus>(fiscal.unsentCount() > 0 ? 0x02 : 0);
    ctx.props.set<ZelfaProperty::MessageState>(0);
    ctx.props.set<ZelfaProperty::MessageCount>(fiscal.unsentCount());
    ctx.props.set<ZelfaProperty::DocumentNumber>(fiscal.firstUnsentDocument());
    if (const auto first = fiscal.find(model(ctx).database(), fiscal.firstUnsentDocument()))
        setDateAndTime(ctx, first->date);
    return ResultCodes::Ok;
}

int32_t unconfirmedCount(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::UnconfirmedCount))
        return result;
    ctx.props.set<ZelfaProperty::DocumentCount>(model(ctx).fiscal.unsentCount());
    return ResultCodes::Ok;
}

// Parses the whole document once; DataLength is the stored TLV's byte size, not the entry count.
int32_t requestDocumentTlv(OperationContext &ctx)
{
    const int32_t number = ctx.props.get<ZelfaProperty::DocumentNumber>();
    if (const int32_t result = ctx.sendCommand(Command::RequestDocumentTlv))
        return result;
    const std::optional<FiscalDocument> document = model(ctx).fiscal.find(model(ctx).database(), number);
    if (!document)
        return ResultCodes::FNNoData;
    model(ctx).documentReading = Tlv::parse(document->tlv);
    model(ctx).documentReadingNext = 0;
    ctx.props.set<ZelfaProperty::DocumentType>(document->type);
    ctx.props.set<ZelfaProperty::DataLength>(static_cast<int32_t>(document->tlv.size()));
    return ResultCodes::Ok;
}

// Hands out one parsed entry per call as Latin-1 text, one character per byte; past the last entry
// it clears TLVData and returns FNNoData, and the cursor stays put until the next request resets
// it.
int32_t readDocumentTlv(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::ReadDocumentTlv))
        return result;
    DeviceModel &m = model(ctx);
    if (m.documentReadingNext >= m.documentReading.size()) {
        ctx.props.set<ZelfaProperty::TLVData>(QString());
        return ResultCodes::FNNoData;
    }
    const Tlv::Entry &entry = m.documentReading[m.documentReadingNext++];
    ctx.props.set<ZelfaProperty::TLVData>(QString::fromLatin1(Tlv::encode(entry.tag, entry.value)));
    return ResultCodes::Ok;
}

// Sends the same command as a TLV request, then reports the requested document as text from
// requestedDocumentText.
int32_t documentAsString(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::RequestDocumentTlv))
        return result;
    const std::optional<QString> text = requestedDocumentText(ctx);
    if (!text)
        return ResultCodes::FNNoData;
    ctx.props.set<ZelfaProperty::StringForPrinting>(*text);
    return ResultCodes::Ok;
}

// Finds the 1-based registration's stored document and returns its first entry with the TagNumber
// tag; a missing document parses as no entries, so it gives FNNoData just as an absent tag does.
int32_t registrationTlv(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::RequestDocumentTlv))
        return result;
    DeviceModel &m = model(ctx);
    const int registration = ctx.props.get<ZelfaProperty::RegistrationNumber>();
    const auto &registrations = m.fiscal.registrations();
    if (registration < 1 || registration > static_cast<int>(registrations.size()))
        return ResultCodes::FNNoData;
    const auto document = m.fiscal.find(m.database(), registrations[static_cast<std::size_t>(registration - 1)].documentNumber);
    const std::vector<Tlv::Entry> entries = document ? Tlv::parse(document->tlv) : std::vector<Tlv::Entry>{};
    const Tlv::Entry *entry = findTag(entries, static_cast<uint16_t>(ctx.props.get<ZelfaProperty::TagNumber>()));
    if (!entry)
        return ResultCodes::FNNoData;
    ctx.props.set<ZelfaProperty::TLVData>(QString::fromLatin1(Tlv::encode(entry->tag, entry->value)));
    return ResultCodes::Ok;
}

} // namespace

// The handlers given a third argument pass their StoredAccess kind; readDocumentTlv uses None,
// reading only the list that requestDocumentTlv already parsed.
void registerFiscalStorageOperations(OperationTable &table)
{
    table.add(ZelfaOperation::FNGetStatus, fnGetStatus, StoredAccess::Reads);
    table.add(ZelfaOperation::FNGetSerial, fnGetSerial);
    table.add(ZelfaOperation::FNBeginRegistrationReport, beginRegistration);
    table.add(ZelfaOperation::FNBuildRegistrationReport, [](OperationContext &ctx) { return buildRegistration(ctx, false); });
    table.add(ZelfaOperation::FNBuildReregistrationReport, [](OperationContext &ctx) { return buildRegistration(ctx, true); });
    table.add(ZelfaOperation::FNGetFiscalizationResult, [](OperationContext &ctx) { return fiscalizationResult(ctx, false); });
    table.add(ZelfaOperation::FNGetFiscalizationResultByNumber, [](OperationContext &ctx) { return fiscalizationResult(ctx, true); });
    table.add(ZelfaOperation::FNBeginCloseFiscalMode, beginCloseFiscalMode);
    table.add(ZelfaOperation::FNCloseFiscalMode, closeFiscalMode);
    table.add(ZelfaOperation::FNCancelDocument, cancelDocument);
    table.add(ZelfaOperation::FNFindDocument, fnFindDocument, StoredAccess::Reads);
    table.add(ZelfaOperation::FNGetInfoExchangeStatus, infoExchangeStatus, StoredAccess::Reads);
    table.add(ZelfaOperation::FNGetUnconfirmedDocCount, unconfirmedCount);
    table.add(ZelfaOperation::FNRequestFiscalDocumentTLV, requestDocumentTlv, StoredAccess::Reads);
    table.add(ZelfaOperation::FNReadFiscalDocumentTLV, readDocumentTlv, StoredAccess::None);
    table.add(ZelfaOperation::FNGetDocumentAsString, documentAsString);
    table.add(ZelfaOperation::FNRequestRegistrationTLV, registrationTlv);
}
