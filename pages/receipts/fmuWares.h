#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Товары": entries of the register's goods base and the money registers kept per goods code.
class TfmWares final : public TPage
{
    Q_OBJECT
public:
    explicit TfmWares(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnReadWareClick();
    void btnUpdateWareClick();
    void btnRemoveWareClick();
    void btnGetWareBaseCashRegsClick();

    TPageControls FControls{this};
};
