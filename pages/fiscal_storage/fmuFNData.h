#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <functional>

class QTreeWidget;
class TFNDocumentReader;

// "Данные": the FN's documents listed for a range (read on a worker), shown as text, printed, read as TLV
// in hex, TLV sent, and the text saved as "Doc<N>.hex".
class TfmFNData final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNData(QWidget *owner = nullptr);
    ~TfmFNData() override;

    // The range question; replaceable so that tests run without a user.
    using TRangeQuery = std::function<bool(int32_t &first, int32_t &last)>;
    void SetRangeQuery(TRangeQuery query) { FQueryRange = std::move(query); }
    bool InReadingState() const;

private:
    void BuildControls() override;
    void btnUpdateDocumentsClick();
    void btnReadTLVDocClick();
    void btnReadLastDocumentClick();
    void btnPrintTextClick();
    void btnReadAndPrintLastDocumentClick();
    void btnFNRequestFiscalDocumentTLVClick();
    void btnReadFiscalDocumentTLVClick();
    void btnFNSendTLVClick();
    void btnFNSendTLVOperationClick();
    void btnSaveClick();
    void lvDocumentsSelect();
    void ReadTLVDoc(TDriver &d);
    void PrintDocument(TDriver &d, int32_t number);
    int32_t DocumentNumber() const;
    void OnReadEvent(const QString &message);
    void UpdateReadingState(const QString &text);
    void FinishReadingDocuments();
    void UpdateDocumentsView();

    // The controls, each named once.
    static constexpr TLabelId lblDocs{"lblDocs"};
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TEditId edtDocumentNumber{"edtDocumentNumber"};
    static constexpr TCheckId chbShowTag{"chbShowTag"};
    static constexpr TButtonId btnUpdateDocuments{"btnUpdateDocuments"};
    TPageControls FControls{this};
    QTreeWidget *lvDocuments;
    TFNDocumentReader *FReader;
    int32_t FFirstDocumentNumber = 0;
    int32_t FLastDocumentNumber = 0;
    TRangeQuery FQueryRange;
};
