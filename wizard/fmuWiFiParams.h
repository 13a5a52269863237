#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/NetworkFields.h"
#include "wizard/ParamPage.h"

#include <memory>

namespace wizard {

// The register's WiFi settings: access point, password, DHCP or fixed addresses, and its TCP port.
class TfmWiFiParams final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmWiFiParams(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    TPageControls FControls{this};
    std::unique_ptr<TNetworkFields> FFields;
};

} // namespace wizard
