#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// The user's INN and the registration number, checked against the register's serial number.
class TfmINN final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmINN(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TEditId edtINN{"edtINN"};
    static constexpr TEditId edtRNM{"edtRNM"};
    static constexpr TLabelId lblHint{"lblHint"};
    static constexpr TLabelId lblInfo{"lblInfo"};
    TPageControls FControls{this};
};

} // namespace wizard
