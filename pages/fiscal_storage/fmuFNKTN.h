#pragma once

#include "shell/untPages.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "КТ": an FFD 1.05 product code (tag 1162 data) handed to the driver.
class TfmFNKTN final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNKTN(QWidget *owner = nullptr);

private:
    void cbMarkingTypeChange();
    void btnFNSendItemCodeDataClick();
    int32_t SelectedMarkingType() const;

    QComboBox *cbMarkingType;
    QLabel *lblDataInfo;
    QLineEdit *edtGTIN;
    QPlainTextEdit *memBarcode;
    QRadioButton *rbASCII;
    QRadioButton *rbHEX;
    QPushButton *btnFNSendItemCodeData;
};
