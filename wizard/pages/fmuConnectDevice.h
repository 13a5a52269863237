#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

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
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TLabelId lbl1{"lbl1"};
    static constexpr TLabelId lblInfo{"lblInfo"};
    TPageControls FControls{this};
};

} // namespace wizard
