#pragma once

#include "core/fiscal_storage/FNFormats.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Состояние ФН": one button per query or command on the fiscal storage, answers as a report in the memo.
class TfmFN final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFN(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnFNGetStatusClick();
    void btnFNGetSerialClick();
    void btnFNGetExpirationTimeClick();
    void btnFNGetVersionClick();
    void btnFNGetImplementationClick();
    void btnFNGetDocumentSizeClick();
    void btnFNGetOSUSupportStatusClick();
    void btnFNGetFreeMemoryResourceClick();
    void btnFNCountersSyncClick();
    void btnFNBeginOpenSessionClick();
    void btnFNOpenSessionClick();
    void btnFNBeginCloseSessionClick();
    void btnFNCloseSessionClick();
    void btnBeginCalculationStateReportClick();
    void btnBuildCalculationStateReportClick();
    void btnFNResetStateClick();
    void btnFNCancelDocumentClick();
    void btnFNGetCurrentSessionParamsClick();
    void btnFNBeginCloseFiscalModeClick();
    void btnFNCloseFiscalModeClick();
    void btnFNFindDocumentClick();
    void btnFNReadFiscalBarcodeClick();
    void btnFNUpdateOKPKeysClick();
    void btnSaveAsClick();
    // Clears the memo and gives the report that writes into it.
    TMemoReport StartReport();
    TMemoReport Report();
    // A handler that only calls the operation and checks its result.
    void RunCommand(int32_t (TDriver::*operation)());
    void ClearMemo();

    // The controls, each named once.
    static constexpr TEditId edtRequestType{"edtRequestType"};
    static constexpr TEditId edtDocumentNumber{"edtDocumentNumber"};
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TButtonId btnFNUpdateOKPKeys{"btnFNUpdateOKPKeys"};
    TPageControls FControls{this};
};
