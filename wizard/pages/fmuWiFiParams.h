#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/NetworkFields.h"
#include "wizard/frame/ParamPage.h"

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
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TEditId edtWiFiSSID{"edtWiFiSSID"};
    static constexpr TEditId edtWiFiPass{"edtWiFiPass"};
    TPageControls FControls{this};
    std::unique_ptr<TNetworkFields> FFields;
};

} // namespace wizard
