#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Тестовый чек": one receipt of one-kopeck sales, each followed by text lines.
class TfmTestReceipt final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTestReceipt(QWidget *owner = nullptr);

    // The pause between busy repeats; tests set 0.
    void setBusyPauseMs(int pauseMs) { FBusyPauseMs = pauseMs; }

private:
    void BuildControls() override;
    void btnTestReceiptClick();

    // The controls, each named once.
    static constexpr TSpinId seSaleCount{"seSaleCount"};
    static constexpr TSpinId seLineCount{"seLineCount"};
    static constexpr TLabelId lblProgress{"lblProgress"};
    TPageControls FControls{this};
    bool FStopFlag = false;
    int FBusyPauseMs = 50;
};
