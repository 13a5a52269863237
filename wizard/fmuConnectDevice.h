#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"

namespace wizard {

// First page: asks to connect the register, creates the driver control and refuses a driver that is
// missing or too old.
class TfmConnectDevice final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmConnectDevice(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    TPageControls FControls{this};
};

} // namespace wizard
