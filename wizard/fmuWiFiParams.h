#pragma once

#include "wizard/NetworkFields.h"
#include "wizard/ParamPage.h"

#include <memory>

class QLineEdit;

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
    std::unique_ptr<TNetworkFields> FFields;
    QLineEdit *edtWiFiSSID = nullptr;
    QLineEdit *edtWiFiPass = nullptr;
};

} // namespace wizard
