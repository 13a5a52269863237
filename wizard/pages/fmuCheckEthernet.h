#pragma once

#include "wizard/pages/fmuCheckLAN.h"

namespace wizard {

// The link check after the Ethernet settings.
class TfmCheckEthernet final : public TfmCheckLAN
{
    Q_OBJECT

public:
    explicit TfmCheckEthernet(QWidget *parent = nullptr);
};

} // namespace wizard
