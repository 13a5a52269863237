#pragma once

#include "core/receipts/PrintModes.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Текст": single strings in each print mode, a memo printed line by line, the non-fiscal document.
class TfmPrintText final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintText(QWidget *owner = nullptr);
    // "Прервать" is enabled only while its loop runs.
    void EnableButtons(bool value) override;
    void UpdatePage() override;

private:
    void BuildControls() override;
    // The six modes, or the first five (no slip check).
    QList<PrintModeValue> modes(bool withSlipCheck) const;
    void printString(int32_t (TDriver::*operation)(), bool withSlipCheck, bool withFont);
    void btnPrintClick();
    void updateLineCount();

    TPageControls FControls{this};
    bool FStop = false;
};
