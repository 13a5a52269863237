#pragma once

#include "core/fiscal_storage/FNRegistration.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Фискализация ФН": registration, re-registration and the read-back of registrations.
class TfmFNFiscalization final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNFiscalization(QWidget *owner = nullptr);

    void FormShow() override;

private:
    void BuildControls() override;
    void btnFNBeginFiscalizationClick();
    void btnFNFiscalizationClick();
    void btnFNBuildReregistrationReportClick();
    void btnFNGetFiscalizationResultClick();
    void btnFNGetFiscalizationResultByNumberClick();
    void btnReadRegistrationDocClick();
    void btnReadRegistrationTagClick();
    void btn1Click();
    void UpdateForm();
    TMemoReport StartReport();
    TMemoReport Report();
    TRegistrationInput Input() const;
    // False when the user refused the question about modes that need OSU support.
    bool CheckAndQueryforOSU();
    void TaxSystemClick();
    void WorkModeClick();
    void ShowFiscalizationResult(const QString &header, const TFiscalizationResult &result);
    void BuildWith(void (*build)(TDriver &, const TRegistrationInput &, TMemoReport &));

    TPageControls FControls{this};
};
