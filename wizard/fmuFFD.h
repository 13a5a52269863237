#pragma once

#include "wizard/ParamPage.h"

class QComboBox;

namespace wizard {

// Chooses the FFD version of the registration.
class TfmFFD final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFFD(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    QComboBox *cbbFFD = nullptr;
};

} // namespace wizard
