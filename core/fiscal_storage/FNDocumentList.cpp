/*
 * Turns FN document records into the documents list's texts, reads one record through the driver,
 * and reads a whole range on a worker thread. Start clears FDocuments and starts the worker.
 * Execute reads each document with ReadDocument under the driver lock, appends it and emits
 * ReadEvent. Once the thread finishes, WorkerEnded runs queued on the reader's thread, clears the
 * reading state and emits Finished. The stop flag is set on the user-interface side and polled by
 * the worker before each document.
 */
#include "core/fiscal_storage/FNDocumentList.h"

#include "core/NotifyThread.h"
#include "driver/HexConversion.h"
#include "driver/untDriver.h"

#include <QCoreApplication>

namespace {

// Gives this file's tr() calls the translation context FNDocumentList.
class DocumentListTexts final
{
    Q_DECLARE_TR_FUNCTIONS(FNDocumentList)
};

} // namespace

bool DocumentHasSum(int32_t docType)
{
    return docType == 3 || docType == 4 || docType == 31 || docType == 41;
}

QString FNDocumentTypeToStr(const TDocumentRec &rec)
{
    QString text;
    switch (rec.DocType) {
    case 1: text = DocumentListTexts::tr("регистрация ФН"); break;
    case 2: text = DocumentListTexts::tr("откр. смены"); break;
    case 3: text = DocumentListTexts::tr("чек"); break;
    case 4: text = DocumentListTexts::tr("БСО"); break;
    case 5: text = DocumentListTexts::tr("закр. смены"); break;
    case 6: text = DocumentListTexts::tr("закр. фн"); break;
    case 7: text = DocumentListTexts::tr("подтв. оператора"); break;
    case 11: text = DocumentListTexts::tr("изм. парам. регистрации"); break;
    case 21: text = DocumentListTexts::tr("отч. о тек. сост. расч."); break;
    case 31: text = DocumentListTexts::tr("чек корр."); break;
    case 41: text = DocumentListTexts::tr("БСО корр."); break;
    default: text = DocumentListTexts::tr("неизв."); break;
    }
    // Only documents with a sum get the operation: DocType 3 with CheckType 2 reads "чек возвр.
    // прихода", and an unknown CheckType adds nothing.
    if (DocumentHasSum(rec.DocType)) {
        switch (rec.CheckType) {
        case 1: text += DocumentListTexts::tr(" прихода"); break;
        case 2: text += DocumentListTexts::tr(" возвр. прихода"); break;
        case 3: text += DocumentListTexts::tr(" расхода"); break;
        case 4: text += DocumentListTexts::tr(" возвр. расхода"); break;
        default: break;
        }
    }
    // Session opening and closing documents name their session, as in "откр. смены №12".
    if (rec.DocType == 2 || rec.DocType == 5)
        text += DocumentListTexts::tr(" №") + QString::number(rec.SessionNumber);
    return text;
}

QString DocumentDateText(const TDocumentRec &rec)
{
    return rec.DocDate.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString DocumentSumText(const TDocumentRec &rec)
{
    if (!DocumentHasSum(rec.DocType))
        return QStringLiteral("-");
    // From the scaled integer, so no binary rounding creeps in.
    const int64_t kopecks = (rec.DocSum.scaled() + (rec.DocSum.scaled() < 0 ? -50 : 50)) / 100;
    // kopecks above rounds half away from zero by integer division. Scaled 12345 gives 123,
    // printed "1.23"; -12351 gives -124, printed "-1.24". The separator is the user's locale
    // decimal point.
    const int64_t absolute = kopecks < 0 ? -kopecks : kopecks;
    return QStringLiteral("%1%2%3%4")
        .arg(kopecks < 0 ? QStringLiteral("-") : QString())
        .arg(absolute / 100)
        .arg(QLocale().decimalPoint())
        .arg(absolute % 100, 2, 10, QLatin1Char('0'));
}

std::optional<TDocumentRec> ReadDocument(TDriver &driver, uint32_t number)
{
    // FNFindDocument looks the document up by this number; any nonzero result means there is no
    // record.
    driver.put_DocumentNumber(static_cast<int32_t>(number));
    if (driver.FNFindDocument() != 0)
        return std::nullopt;
    TDocumentRec rec;
    rec.DocNumber = number;
    // Date and time come as two driver values; the record joins the date part of one with the time
    // part of the other.
    rec.DocDate = QDateTime(driver.get_Date().date(), driver.get_Time().time());
    rec.DocType = driver.get_DocumentType();
    rec.CheckType = driver.get_OperationType();
    rec.DocSum = DocumentHasSum(rec.DocType) ? driver.get_Summ1() : Currency();
    rec.SessionNumber = driver.get_SessionNumber();
    rec.DocFS = driver.get_FiscalSignAsString();
    rec.HasOFDTicket = driver.get_OFDTicketReceived();
    return rec;
}

QString TLVDataToHex(const QString &tlvData)
{
    return BytesToHex(tlvData.toLatin1());
}

QString HexToTLVData(const QString &hex)
{
    // Byte strings travel in text properties one character per byte.
    return QString::fromLatin1(HexToBytes(hex));
}

TFNDocumentReader::TFNDocumentReader(QObject *parent)
    : QObject(parent)
{
}

TFNDocumentReader::~TFNDocumentReader()
{
    // The worker sees the flag before its next document; the current driver call completes first.
    FStopFlag = true;
    if (FThread)
        FThread->Stop();
}

void TFNDocumentReader::Start(uint32_t first, uint32_t last)
{
    // A second Start while a worker runs is ignored, not queued.
    if (FReading)
        return;
    FThread.reset();
    FDocuments.clear();
    FStopFlag = false;
    FReading = true;
    FThread = std::make_unique<TNotifyThread>([this, first, last](TNotifyThread &) { Execute(first, last); });
    // Queued, so WorkerEnded runs on this object's thread rather than on the worker's.
    connect(FThread.get(), &QThread::finished, this, &TFNDocumentReader::WorkerEnded, Qt::QueuedConnection);
    FThread->start();
}

void TFNDocumentReader::Execute(uint32_t first, uint32_t last)
{
    // A 64-bit counter, so a range ending at the largest uint32_t value still stops instead of
    // wrapping to 0.
    for (uint64_t number = first; number <= last; ++number) {
        if (FStopFlag || FThread->Terminated())
            return;
        std::optional<TDocumentRec> rec;
        {
            // The lock is held for one document only, so other driver users can run between
            // documents.
            DriverTransaction transaction;
            rec = ReadDocument(transaction.driver(), static_cast<uint32_t>(number));
        }
        // Reading ends at the first document the driver refuses; the documents read so far are
        // kept.
        if (!rec)
            return;
        FDocuments.append(*rec);
        emit ReadEvent(QString::number(number));
    }
}

void TFNDocumentReader::WorkerEnded()
{
    // The documents are ours once the worker's procedure has ended (a late signal of an earlier run is not).
    if (!FThread || !FThread->Ended())
        return;
    FReading = false;
    FStopFlag = false;
    emit Finished();
}
