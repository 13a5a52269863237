#pragma once

#include "shell/untPages.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Товары": entries of the register's goods base and the money registers kept per goods code.
class TfmWares final : public TPage
{
    Q_OBJECT
public:
    explicit TfmWares(QWidget *owner = nullptr);

    QSpinBox *edtWareCode = nullptr;
    QLineEdit *edtPrice = nullptr;
    QSpinBox *edtDepartment = nullptr;
    std::array<QComboBox *, 4> cbTax{};
    QLineEdit *edtStringForPrinting = nullptr;
    QPlainTextEdit *Memo = nullptr;

private:
    void btnReadWareClick();
    void btnUpdateWareClick();
    void btnRemoveWareClick();
    void btnGetWareBaseCashRegsClick();
};
