#pragma once

#include "wizard/frame/ParamPage.h"

namespace wizard {

// The end of a path; Next returns to the connect page.
class TfmFinalMessage final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFinalMessage(QWidget *parent = nullptr);

    void Next() override;

private:
    void BuildControls() override;
};

} // namespace wizard
