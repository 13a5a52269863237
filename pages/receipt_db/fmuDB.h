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

    TPageControls FControls{this};
};
