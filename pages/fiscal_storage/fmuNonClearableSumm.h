#pragma once

#include "shell/untPages.h"

#include <array>

class QComboBox;
class QPlainTextEdit;

// "Необнуляемые суммы": the fiscal storage's non-clearable totals, plain and by payment type.
class TfmNonClearableSumm final : public TPage
{
    Q_OBJECT
public:
    explicit TfmNonClearableSumm(QWidget *owner = nullptr);

    void btnFNGetNonClearableSummClick();
    void btnFNGetNonClearableSummExClick();
    void btnReadAllNonClearableSummClick();

    QComboBox *cbCheckType = nullptr;
    QPlainTextEdit *Memo = nullptr;

private:
    void ReadEx(TDriver &driver, int checkType);
};
