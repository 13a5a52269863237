#pragma once

#include "shell/untPages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "КТ 2": FFD 1.2 marking codes: recognition, the FN's check, accept or decline, the marking status and
// the sale notifications read block by block.
class TfmFNKTN2 final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNKTN2(QWidget *owner = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPushButton *AddButton(const char *name, const QString &caption, const QString &hint, void (TfmFNKTN2::*click)());
    void UpdateEnabled();
    void SendCode(TDriver &d);
    void AddCheckData(TDriver &d);
    void AddLines(const QStringList &lines);
    void btnFNSendItemBarcodeClick();
    void btnFNCheckItemBarcodeClick();
    void btnFNAcceptMakringCodeClick();
    void btnFNDeclineMarkingCodeClick();
    void btnFNMarkingClearBufferClick();
    void btnFNGetMarkingCodeWorkStatusClick();
    void btnFNGetKMServerExchangeStatusClick();
    void btnFNBeginReadNotificationsClick();
    void btnFNReadNotificationBlockClick();
    void btnReadNotificationClick();
    void btnFNConfirmNotificationReadClick();

    QPlainTextEdit *memBarcode;
    QRadioButton *rbASCII;
    QRadioButton *rbHEX;
    QCheckBox *chkOSUSign;
    QCheckBox *chkSeparateKT;
    QComboBox *cbItemStatus;
    QComboBox *cbMeasureUnit;
    QLineEdit *edtQuantity;
    QCheckBox *chkDivisionalQuantity;
    QLineEdit *edtNumerator;
    QLineEdit *edtDenominator;
    QLineEdit *edtNotificationNumber;
    QLineEdit *edtCheckSum;
    QPlainTextEdit *memResult;
};
