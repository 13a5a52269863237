#pragma once

#include "pages/service/TaxSessionRange.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "НИ 2": the tax inspector's short EKLZ reports by shifts or dates and the EKLZ activation parameters.
class TfmTaxOfficer2 final : public TPage, private TSessionRangeControls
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

    // The controls, each named once.
    static constexpr TSpinId seRegistrationNumber{"seRegistrationNumber"};
    static constexpr TEditId edtSumm1{"edtSumm1"};
    static constexpr TEditId edtSumm2{"edtSumm2"};
    static constexpr TEditId edtSumm3{"edtSumm3"};
    static constexpr TEditId edtSumm4{"edtSumm4"};
    static constexpr TEditId edtSessionNumber{"edtSessionNumber"};
    static constexpr TEditId edtECRDate{"edtECRDate"};
    static constexpr TEditId edtEKLZNumber{"edtEKLZNumber"};
    TPageControls FControls{this};
};
