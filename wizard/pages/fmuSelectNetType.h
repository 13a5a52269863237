#pragma once

#include "wizard/frame/ParamPage.h"

class QListWidget;

namespace wizard {

// How the register reaches the OFD: Ethernet, WiFi or RNDIS (network over the USB cable).
class TfmSelectNetType final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSelectNetType(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;
    QListWidget *listBox = nullptr;
};

} // namespace wizard
