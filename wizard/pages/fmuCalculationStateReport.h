#pragma once

#include "wizard/frame/ParamPage.h"

namespace wizard {

// Prints the report on the current state of settlements when Next is pressed.
class TfmCalculationStateReport final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmCalculationStateReport(QWidget *parent = nullptr);

    void Next() override;

private:
    void BuildControls() override;
};

} // namespace wizard
