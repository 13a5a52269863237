#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"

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
    void UpdateAutomatState();
    void btnSelectReasonCodesClick();

    TPageControls FControls{this};
};

} // namespace wizard
