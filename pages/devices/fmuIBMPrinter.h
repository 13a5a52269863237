#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Принтер IBM": the driver's IBM-printer status queries, decoded bit by bit.
class TfmIBMPrinter final : public TPage
{
    Q_OBJECT
public:
    explicit TfmIBMPrinter(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnGetIBMStatusClick();
    void btnGetShortIBMStatusClick();

    // The controls, each named once.
    static constexpr TMemoId Memo{"Memo"};
    TPageControls FControls{this};
};
