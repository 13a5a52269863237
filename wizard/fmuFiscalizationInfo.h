#pragma once

#include "wizard/ParamPage.h"
#include "wizard/slip.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace wizard {

// The registration's outcome as read back from the register: shown, printed and saved.
class TfmFiscalizationInfo final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFiscalizationInfo(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void btnPrintReceiptClick();
    void btnSaveClick();
    void btnSaveX5Click();

    QLabel *lbl1 = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QPushButton *btnPrintReceipt = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnSaveX5 = nullptr;
    TSlip FSlip{40};
};

} // namespace wizard
