#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/NetworkFields.h"
#include "wizard/frame/ParamPage.h"

#include <memory>

namespace wizard {

// The register's fixed address on the network over the USB cable, and its TCP port.
class TfmRNDISParams final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmRNDISParams(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;

    // The controls, each named once.
    TPageControls FControls{this};
    std::unique_ptr<TNetworkFields> FFields;
};

} // namespace wizard
