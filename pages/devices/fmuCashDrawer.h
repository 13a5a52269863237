#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Денежный ящик": opens one of the register's cash drawers.
class TfmCashDrawer final : public TPage
{
    Q_OBJECT
public:
    explicit TfmCashDrawer(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    // The controls, each named once.
    static constexpr TSpinId seDrawer{"seDrawer"};
    TPageControls FControls{this};
};
