#pragma once

#include "wizard/ParamPage.h"

class QComboBox;
class QLineEdit;

namespace wizard {

// Saves the connected register's parameters as the retail chain's device file.
class TfmKKTParamsX5 final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmKKTParamsX5(QWidget *parent = nullptr);

    void Next() override;

private:
    QLineEdit *edtFactoryCode = nullptr;
    QLineEdit *edtAutomatNumber = nullptr;
    QComboBox *cbbModelFN = nullptr;
};

} // namespace wizard
