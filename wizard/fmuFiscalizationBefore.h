#pragma once

#include "wizard/ParamPage.h"
#include "wizard/slip.h"

class QLabel;
class QPlainTextEdit;

namespace wizard {

// The summary of what will be registered; Next runs the registration.
class TfmFiscalizationBefore final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmFiscalizationBefore(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    QLabel *lbl1 = nullptr;
    QPlainTextEdit *Memo = nullptr;
    TSlip FSlip{80};
};

} // namespace wizard
