#pragma once

#include "driver/Currency.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

class TDriver;
class TNotifyThread;

// One document of the FN documents list, as FNFindDocument reports it.
struct TDocumentRec final
{
    uint32_t DocNumber = 0;
    QDateTime DocDate;
    int32_t DocType = 0;
    int32_t CheckType = 0;
    Currency DocSum;
    int32_t SessionNumber = 0;
    QString DocFS;
    bool HasOFDTicket = false;
};

// Receipts and correction receipts (and their BSO forms) carry a sum.
bool DocumentHasSum(int32_t docType);
QString FNDocumentTypeToStr(const TDocumentRec &rec);
// The list's date ("dd.MM.yyyy hh:mm:ss") and sum ("%.2f", "-" without a sum) columns.
QString DocumentDateText(const TDocumentRec &rec);
QString DocumentSumText(const TDocumentRec &rec);

// DocumentNumber := number, FNFindDocument; nullopt when the driver refuses.
std::optional<TDocumentRec> ReadDocument(TDriver &driver, uint32_t number);

// The "Данные" page's hex text of TLV data and back (two digits per byte, one blank between bytes).
QString TLVDataToHex(const QString &tlvData);
QString HexToTLVData(const QString &hex);

// Reads a range of FN documents on a worker thread. Each document read is announced on the "ReadEvent"
// channel, the signal ReadEvent, which reaches receivers of the user-interface thread queued; Finished
// follows on that thread once the worker has ended (done, stopped or failed). The worker takes the
// driver's transaction lock for one document at a time and touches nothing else of the program.
class TFNDocumentReader final : public QObject
{
    Q_OBJECT
public:
    explicit TFNDocumentReader(QObject *parent = nullptr);
    ~TFNDocumentReader() override;

    // Starts reading first..last (nothing when last < first); a previous worker must have ended.
    void Start(uint32_t first, uint32_t last);
    // The worker ends before its next document.
    void RequestStop() { FStopFlag = true; }
    bool Reading() const { return FReading; }
    // Valid once Finished has been delivered.
    const QList<TDocumentRec> &Documents() const { return FDocuments; }

signals:
    void ReadEvent(const QString &message);
    void Finished();

private:
    void Execute(uint32_t first, uint32_t last);
    void WorkerEnded();

    std::unique_ptr<TNotifyThread> FThread;
    QList<TDocumentRec> FDocuments;
    std::atomic_bool FStopFlag = false;
    bool FReading = false;
};
