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

    TPageControls FControls{this};
};
