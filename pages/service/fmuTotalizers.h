#pragma once

#include "shell/untPages.h"

class QLineEdit;
class QPushButton;
class QSpinBox;

// "Регистры": one operation or cash register read by its number.
class TfmTotalizers final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTotalizers(QWidget *owner = nullptr);

    QSpinBox *seRegisterNumber = nullptr;
    QLineEdit *edtRegName = nullptr;
    QLineEdit *edtRegContent = nullptr;
    QPushButton *btnGetOperationReg = nullptr;
    QPushButton *btnGetCashReg = nullptr;
    QPushButton *btnGetCashRegEx = nullptr;

private:
    // Reads the register; a non-zero result clears both edits.
    void readRegister(int32_t (*read)(TDriver &driver), QString (*name)(TDriver &driver), QString (*content)(TDriver &driver));
};
