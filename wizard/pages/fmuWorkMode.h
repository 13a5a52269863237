#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// Tax systems, work modes, agent kinds, the automatic device's number, the re-registration reasons and
// the register's time zone.
class TfmWorkMode final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmWorkMode(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;
    void UpdateAutomatState();
    void btnSelectReasonCodesClick();

    // The controls, each named once.
    static constexpr TLabelId lblAgent{"lblAgent"};
    static constexpr TEditId edtAutomatNumber{"edtAutomatNumber"};
    static constexpr TComboId cbReasonCode{"cbReasonCode"};
    static constexpr TLabelId lblReasonCode{"lblReasonCode"};
    static constexpr TLabelId lblReasonCodexEx{"lblReasonCodexEx"};
    static constexpr TEditId edtReasonCodes{"edtReasonCodes"};
    static constexpr TButtonId btnSelectReasonCodes{"btnSelectReasonCodes"};
    static constexpr TComboId cbTimeZone{"cbTimeZone"};
    static constexpr TLabelId lblHint{"lblHint"};
    TPageControls FControls{this};
};

} // namespace wizard
