#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <array>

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

    // The controls, each named once.
    static constexpr TSpinId edtWareCode{"edtWareCode"};
    static constexpr TEditId edtPrice{"edtPrice"};
    static constexpr TSpinId edtDepartment{"edtDepartment"};
    static constexpr std::array<TComboId, 4> cbTaxes{{{"cbTax1"}, {"cbTax2"}, {"cbTax3"}, {"cbTax4"}}};
    static constexpr TEditId edtStringForPrinting{"edtStringForPrinting"};
    static constexpr TMemoId Memo{"Memo"};
    TPageControls FControls{this};
};
