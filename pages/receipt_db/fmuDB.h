#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "БД чеков": finds one fiscal document of the receipt database by its number and shows it, or prints it.
class TfmDB final : public TPage
{
    Q_OBJECT
public:
    explicit TfmDB(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnDBFindDocumentClick();
    void btnDBFindDocumentDBPrintDocumentClick();
    void ClearResults();
    void PutQuery(TDriver &d);

    // The controls, each named once.
    static constexpr TEditId edtDocumentNumber{"edtDocumentNumber"};
    static constexpr TEditId edtFiscalSign{"edtFiscalSign"};
    static constexpr TEditId edtDateTime{"edtDateTime"};
    static constexpr TEditId edtSessionNumber{"edtSessionNumber"};
    static constexpr TEditId edtSumm{"edtSumm"};
    TPageControls FControls{this};
};
