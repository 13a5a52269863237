#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Клише": document title, cliché, advertising text and the end of a document.
class TfmPrintHeader final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintHeader(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnPrintDocumentTitleClick();
    void btnPrintDocumentTitle2Click();
    void btnFinishDocumentClick();

    TPageControls FControls{this};
};
