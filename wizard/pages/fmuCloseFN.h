#pragma once

#include "toolkit/PageBuilder.h"
#include "core/wizard/X5File.h"
#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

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
    void BuildControls() override;
    void btnSaveX5Click();
    void showX5Controls(bool visible);

    TX5CloseFNRec FX5Params;
    // The controls, each named once.
    static constexpr TLabelId lblStatus{"lblStatus"};
    static constexpr TButtonId btnSaveX5{"btnSaveX5"};
    static constexpr TLabelId lblX5FactoryCode{"lblX5FactoryCode"};
    static constexpr TEditId edtX5FactoryCode{"edtX5FactoryCode"};
    TPageControls FControls{this};
};

} // namespace wizard
