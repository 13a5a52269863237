#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"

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
    TPageControls FControls{this};
};

} // namespace wizard
