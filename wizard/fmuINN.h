#pragma once

#include "wizard/ParamPage.h"

class QLabel;
class QLineEdit;

namespace wizard {

// The user's INN and the registration number, checked against the register's serial number.
class TfmINN final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmINN(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    QLineEdit *edtINN = nullptr;
    QLineEdit *edtRNM = nullptr;
    QLabel *lblInfo = nullptr;
};

} // namespace wizard
