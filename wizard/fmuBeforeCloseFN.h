#pragma once

#include "wizard/ParamPage.h"

class QLineEdit;

namespace wizard {

// Asks for the cashier who closes the FN archive and writes it into the register.
class TfmBeforeCloseFN final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmBeforeCloseFN(QWidget *parent = nullptr);

    void Next() override;

private:
    QLineEdit *edtCashier = nullptr;
};

} // namespace wizard
