#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"

#include "driver/CommandCodes.h"
#include "driver/emulator/DocumentText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Emulator;

namespace {

// The receipt database's types: the four receipt kinds, and 5 for any other fiscal document.
constexpr int OtherDocument = 5;

int dbDocumentType(const FiscalDocument &document)
{
    if (document.type != FiscalDocumentType::Receipt && document.type != FiscalDocumentType::CorrectionReceipt)
        return OtherDocument;
    // Stored receipts count sale, sale return, purchase, purchase return; the database lists them as
    // sale, purchase, sale return, purchase return.
    switch (document.operationType) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    case 4: return 4;
    default: return OtherDocument;
    }
}

// The database of the serial number asked for, as the driver finds it: the serial is a folder name under
// the database path, so only digits are accepted; empty means the connected register's storage. A path
// that names no folder holds no database. Returns 0 when it is this register's own database.
int32_t openDatabase(OperationContext &ctx)
{
    if (!hasFiscalStorage(ctx))
        return ResultCodes::NotSupported;
    const QString serial = ctx.props.get<ZelfaProperty::SerialNumber>().trimmed();
    const QString own = model(ctx).fiscal.serial();
    if (!serial.isEmpty() && !std::all_of(serial.begin(), serial.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return ResultCodes::InvalidParameters;
    const QString folder = ctx.props.get<ZelfaProperty::DBFilePath>().trimmed();
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        return ResultCodes::DatabaseNotFound;
    const QString base = folder.isEmpty() ? QFileInfo(ctx.device.database().path()).dir().filePath(QStringLiteral("receipt_db"))
                                          : folder;
    const QString path = QDir(base).filePath(serial.isEmpty() ? own : serial);
    // Only the connected register's documents are kept, under its own serial.
    return QFileInfo(path).fileName() == own ? ResultCodes::Ok : ResultCodes::FNNoData;
}

void answerDocument(OperationContext &ctx, const FiscalDocument &document)
{
    setDateAndTime(ctx, document.date);
    ctx.props.set<ZelfaProperty::DocumentNumber>(document.number);
    ctx.props.set<ZelfaProperty::SessionNumber>(document.session);
    ctx.props.set<ZelfaProperty::Summ1>(document.amount);
    ctx.props.set<ZelfaProperty::DBDocType>(dbDocumentType(document));
    ctx.props.set<ZelfaProperty::FiscalSign>(static_cast<int32_t>(document.fiscalSign));
    ctx.props.set<ZelfaProperty::FiscalSignAsString>(QString::number(document.fiscalSign));
    ctx.props.set<ZelfaProperty::StringForPrinting>(documentText(document, false));
}

// Prints a document's text as the register prints a copy, without cutting: the caller ends the printout.
int32_t printCopy(OperationContext &ctx, const FiscalDocument &document)
{
    // The register prints a stored document by its number.
    ctx.props.set<ZelfaProperty::DocumentNumber>(document.number);
    if (const int32_t result = ctx.sendCommand(Command::PrintDocument))
        return result;
    for (const QString &line : documentText(document, false).split(QStringLiteral("\r\n")))
        print(ctx, line);
    return ResultCodes::Ok;
}

std::optional<FiscalDocument> requestedDocument(OperationContext &ctx)
{
    return model(ctx).fiscal.find(model(ctx).database(), ctx.props.get<ZelfaProperty::DocumentNumber>());
}

int32_t dbFindDocument(OperationContext &ctx)
{
    if (const int32_t result = openDatabase(ctx))
        return result;
    const std::optional<FiscalDocument> document = requestedDocument(ctx);
    if (!document)
        return ResultCodes::NoMoreDocuments;
    answerDocument(ctx, *document);
    return ResultCodes::Ok;
}

int32_t dbPrintDocument(OperationContext &ctx)
{
    if (const int32_t result = openDatabase(ctx))
        return result;
    const std::optional<FiscalDocument> document = requestedDocument(ctx);
    if (!document)
        return ResultCodes::NoMoreDocuments;
    if (const int32_t result = printCopy(ctx, *document))
        return result;
    model(ctx).tape.cut(false);
    answerDocument(ctx, *document);
    return ResultCodes::Ok;
}

int32_t queryDocumentsInSession(OperationContext &ctx)
{
    if (const int32_t result = openDatabase(ctx))
        return result;
    DeviceModel &m = model(ctx);
    const int session = ctx.props.get<ZelfaProperty::SessionNumber>();
    DocumentCursor cursor{true, {}, 0};
    for (int number = 1; number <= m.fiscal.lastDocumentNumber(); ++number) {
        const std::optional<FiscalDocument> document = m.fiscal.find(m.database(), number);
        if (document && document->session == session)
            cursor.documents.push_back(number);
    }
    m.documentCursor = std::move(cursor);
    return ResultCodes::Ok;
}

// The next document of the queried shift; -41 once they are all handed out.
std::optional<FiscalDocument> nextDocument(OperationContext &ctx, int32_t &result)
{
    DeviceModel &m = model(ctx);
    DocumentCursor &cursor = m.documentCursor;
    if (!cursor.active) {
        result = ResultCodes::NotInMode;
        return std::nullopt;
    }
    if (cursor.next >= cursor.documents.size()) {
        result = ResultCodes::NoMoreDocuments;
        return std::nullopt;
    }
    std::optional<FiscalDocument> document = m.fiscal.find(m.database(), cursor.documents[cursor.next++]);
    result = document ? ResultCodes::Ok : ResultCodes::NoMoreDocuments;
    return document;
}

int32_t getNextDocument(OperationContext &ctx)
{
    int32_t result = ResultCodes::Ok;
    const std::optional<FiscalDocument> document = nextDocument(ctx, result);
    if (document)
        answerDocument(ctx, *document);
    return result;
}

int32_t printNextDocument(OperationContext &ctx)
{
    int32_t result = ResultCodes::Ok;
    const std::optional<FiscalDocument> document = nextDocument(ctx, result);
    if (!document)
        return result;
    if (const int32_t printed = printCopy(ctx, *document))
        return printed;
    answerDocument(ctx, *document);
    return ResultCodes::Ok;
}

// The driver forgets its last error: the status line shows success again.
int32_t clearResult(OperationContext &)
{
    return ResultCodes::Ok;
}

} // namespace

void registerReceiptDatabaseOperations(OperationTable &table)
{
    table.add(ZelfaOperation::DBFindDocument, dbFindDocument);
    table.add(ZelfaOperation::DBPrintDocument, dbPrintDocument);
    table.add(ZelfaOperation::DBQueryDocumentsInSession, queryDocumentsInSession);
    table.add(ZelfaOperation::DBGetNextDocument, getNextDocument);
    table.add(ZelfaOperation::DBPrintNextDocument, printNextDocument);
    table.add(ZelfaOperation::ClearResult, clearResult);
}
