#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "НИ 2": the tax inspector's short EKLZ reports by shifts or dates and the EKLZ activation parameters.
class TfmTaxOfficer2 final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTaxOfficer2(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnGetShortReportInDatesRangeClick();
    void btnGetShortReportInSessionRangeClick();
    void btnReadEKLZActivizationParamsClick();
    // ConfirmNI first (always on this page); a refusal sends nothing.
    void runTaxCommand(const std::function<void(TDriver &d)> &body);
    void ReadReport(TDriver &d);
    void ClearPage();

    TPageControls FControls{this};
};
