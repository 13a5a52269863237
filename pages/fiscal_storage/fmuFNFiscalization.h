#pragma once

#include "core/fiscal_storage/FNRegistration.h"
#include "shell/untPages.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "Фискализация ФН": registration, re-registration and the read-back of registrations.
class TfmFNFiscalization final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNFiscalization(QWidget *owner = nullptr);

    QComboBox *cbReportTypeInt = nullptr;
    QLineEdit *edtINN = nullptr;
    QComboBox *cbINNType = nullptr;
    QLineEdit *edtKKTRegistrationNumber = nullptr;
    QComboBox *cbTimeZone = nullptr;
    QLineEdit *edtTaxType = nullptr;
    QLineEdit *edtWorkMode = nullptr;
    QLineEdit *edtAutomatNumber = nullptr;
    QLineEdit *edtWorkModeEx = nullptr;
    QComboBox *cbReasonCode = nullptr;
    QLineEdit *edtReasonCodeEx = nullptr;
    QLineEdit *edtRegistrationNumber = nullptr;
    QLineEdit *edtTagNumber = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QList<QCheckBox *> TaxBoxes;        // bits 0, 1, 2, 4, 5 (bit 3 has no box)
    QList<QCheckBox *> WorkModeBoxes;   // bits 0 to 7
    QList<QCheckBox *> WorkModeExBoxes; // bits 0 to 7

    void btnFNBeginFiscalizationClick();
    void btnFNFiscalizationClick();
    void btnFNBuildReregistrationReportClick();
    void btnFNGetFiscalizationResultClick();
    void btnFNGetFiscalizationResultByNumberClick();
    void btnReadRegistrationDocClick();
    void btnReadRegistrationTagClick();
    void btn1Click();
    void UpdateForm();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TMemoReport StartReport();
    TRegistrationInput Input() const;
    // False when the user refused the question about modes that need OSU support.
    bool CheckAndQueryforOSU();
    void TaxSystemClick();
    void WorkModeClick();
    void ShowFiscalizationResult(const QString &header, const TFiscalizationResult &result);
    void BuildWith(void (*build)(TDriver &, const TRegistrationInput &, TMemoReport &));
};
