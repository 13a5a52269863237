#pragma once

#include "wizard/ParamPage.h"

class QLineEdit;

namespace wizard {

// The user's name, the cashier, the addresses, the sender e-mail and the cashier's INN.
class TfmUserParams final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmUserParams(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    QLineEdit *edtUser = nullptr;
    QLineEdit *edtOperator = nullptr;
    QLineEdit *edtAddress = nullptr;
    QLineEdit *edtPaymentPlace = nullptr;
    QLineEdit *edtSenderEmail = nullptr;
    QLineEdit *edtCashierINN = nullptr;
};

} // namespace wizard
