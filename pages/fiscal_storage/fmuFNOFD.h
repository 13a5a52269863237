#pragma once

#include "core/MemoReport.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "ОФД": the exchange with the OFD and the marking server, OFD tickets, and the extended exchange report.
class TfmFNOFD final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNOFD(QWidget *owner = nullptr);

    void btnFNGetInfoExchangeStatusClick();
    void btnFNGetUnconfirmedDocCountClick();
    void btnFNGetKMServerExchangeStatusClick();
    void btnFNGetOFDTicketByDocNumberClick();
    void btnFNPrintOperatorConfirmClick();
    void btnFNGetInfoExchangeStatusExClick();
    void btnPrintClick();
    void btnSaveAsClick();

private:
    void BuildControls() override;
    TMemoReport StartReport();
    void AddRawLines(const QStringList &lines);

    // The controls, each named once.
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TEditId edtDocumentNumber{"edtDocumentNumber"};
    TPageControls FControls{this};
};
