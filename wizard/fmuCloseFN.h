#pragma once

#include "toolkit/PageBuilder.h"
#include "core/wizard/X5File.h"
#include "wizard/ParamPage.h"

namespace wizard {

// Closes the FN archive as soon as it is shown and reports the outcome; in X5 mode it offers the chain's
// closing report file.
class TfmCloseFN final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmCloseFN(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void btnSaveX5Click();
    void showX5Controls(bool visible);

    TX5CloseFNRec FX5Params;
    TPageControls FControls{this};
};

} // namespace wizard
