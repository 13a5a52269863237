#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Реквизиты": one attribute, or every attribute number with a blank value.
class TfmPrintAttribute final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintAttribute(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnPrintAttributeClick();
    void btnPrintAttributesClick();

    TPageControls FControls{this};
};
