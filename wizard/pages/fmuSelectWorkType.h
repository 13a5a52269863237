#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

class QListWidget;

namespace wizard {

// The work to do with the register found: registration, re-registration, settlements report, archive
// closing or, when the register has OFD settings, the OFD link set-up.
class TfmSelectWorkType final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSelectWorkType(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TLabelId lblDevice{"lblDevice"};
    TPageControls FControls{this};
    QListWidget *listBox = nullptr;
};

} // namespace wizard
