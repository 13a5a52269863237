#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Полное состояние": everything the register tells about itself in one report that can be saved.
class TfmFullStatus final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFullStatus(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnFullEcrStatusClick();

    // The controls, each named once.
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TButtonId btnInterrupt{"btnInterrupt"};
    TPageControls FControls{this};
    bool FStopFlag = false;
};
