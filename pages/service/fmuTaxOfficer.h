#pragma once

#include "pages/service/TaxSessionRange.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "НИ": the tax inspector fiscalizes a register with fiscal memory, reads its fiscalizations and the range
// of its shifts, and prints the fiscal reports.
class TfmTaxOfficer final : public TPage, private TSessionRangeControls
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

    // The controls, each named once.
    static constexpr TEditId edtNewPasswordTI{"edtNewPasswordTI"};
    static constexpr TEditId edtRNM{"edtRNM"};
    static constexpr TEditId edtINN{"edtINN"};
    static constexpr TSpinId seRegistrationNumber{"seRegistrationNumber"};
    static constexpr TEditId edtFreeRegistration{"edtFreeRegistration"};
    static constexpr TEditId edtSessionNumber{"edtSessionNumber"};
    static constexpr TEditId edtDate{"edtDate"};
    static constexpr TComboId cbReportType{"cbReportType"};
    TPageControls FControls{this};
};
