#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "НИ": the tax inspector fiscalizes a register with fiscal memory, reads its fiscalizations and the range
// of its shifts, and prints the fiscal reports.
class TfmTaxOfficer final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTaxOfficer(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnFiscalizationClick();
    void btnGetFiscalizationParametersClick();
    void btnGetRangeDatesAndSessionsClick();
    void btnFiscalReportforDatesRangeClick();
    void btnFiscalReportforSessionRangeClick();
    void btnInterruptFullReportClick();
    void btnOperationalTaxReportClick();
    // Every command asks ConfirmNI first; a refusal sends nothing.
    void runTaxCommand(const std::function<void(TDriver &d)> &body);
    void ClearFiscalizationResults();

    TPageControls FControls{this};
};
