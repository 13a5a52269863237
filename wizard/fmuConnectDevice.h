#pragma once

#include "wizard/ParamPage.h"

class QLabel;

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
    QLabel *lbl1 = nullptr;
    QLabel *lblInfo = nullptr;
};

} // namespace wizard
