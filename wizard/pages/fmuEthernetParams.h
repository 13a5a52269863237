#pragma once

#include "wizard/frame/NetworkFields.h"
#include "wizard/frame/ParamPage.h"

#include <memory>

namespace wizard {

// The register's wired network settings: DHCP or a fixed address, and its TCP port.
class TfmEthernetParams final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmEthernetParams(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;
    std::unique_ptr<TNetworkFields> FFields;
};

} // namespace wizard
