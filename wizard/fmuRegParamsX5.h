#pragma once

#include "wizard/ParamPage.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace wizard {

// The cashier and version data the retail chain's file does not hold.
class TfmRegParamsX5 final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmRegParamsX5(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    QLineEdit *edtCashierName = nullptr;
    QLineEdit *edtCashierPosition = nullptr;
    QLineEdit *edtCashierINN = nullptr;
    QLineEdit *edtFNSSite = nullptr;
    QLineEdit *edtSenderEmail = nullptr;
    QComboBox *cbbFFD = nullptr;
    QLabel *lblReasonCode = nullptr;
    QComboBox *cbbReasonCode = nullptr;
};

} // namespace wizard
