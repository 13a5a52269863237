#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Теги ОФД": one tag of any type sent to the document or the last item, and a tag's description.
class TfmFNTag final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNTag(QWidget *owner = nullptr);

    void btnFNSendTagClick();
    void btnSendTagOperationClick();
    void btnFNGetTagDescriptionClick();
    void btnSetCurrentClick();
    // Only the value fields of the selected type are enabled.
    void UpdateValueFields();

protected:
    void FormShow() override;

private:
    void BuildControls() override;
    // The code the selected type carries; with no type selected, the list-index error.
    int SelectedTypeCode() const;
    void PutFields(TDriver &driver);

    TPageControls FControls{this};
};
