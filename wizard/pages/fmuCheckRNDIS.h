#pragma once

#include "wizard/pages/fmuCheckLAN.h"

namespace wizard {

// The link check after the RNDIS settings.
class TfmCheckRNDIS final : public TfmCheckLAN
{
    Q_OBJECT

public:
    explicit TfmCheckRNDIS(QWidget *parent = nullptr);
};

} // namespace wizard
