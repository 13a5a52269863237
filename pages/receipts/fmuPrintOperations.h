#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Операции": paper feed, the built-in test run, cut, continue printing and the journal.
class TfmPrintOperations final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintOperations(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnFeedDocumentClick();
    void btnTestClick();
    void btnCutCheckClick();
    void btnJournalOperationClick();

    TPageControls FControls{this};
};
