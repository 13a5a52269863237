#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Линия": one raster line given in hex, or a solid black line.
class TfmPrintLine final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintLine(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnPrintLineClick();
    void btnPrintBlackLineClick();

    // The controls, each named once.
    static constexpr TEditId edtLineDataHex{"edtLineDataHex"};
    static constexpr TSpinId seLineNumber{"seLineNumber"};
    static constexpr TCheckId chbLineSwapBytes{"chbLineSwapBytes"};
    static constexpr TSpinId seBlackLineNumber{"seBlackLineNumber"};
    static constexpr TSpinId seBlackLineLength{"seBlackLineLength"};
    TPageControls FControls{this};
};
