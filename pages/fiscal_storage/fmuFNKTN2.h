#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class QPlainTextEdit;

// "КТ 2": FFD 1.2 marking codes: recognition, the FN's check, accept or decline, the marking status and
// the sale notifications read block by block.
class TfmFNKTN2 final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNKTN2(QWidget *owner = nullptr);

    void FormShow() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls() override;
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

    QPlainTextEdit *Memo(const char *name) const;

    TPageControls FControls{this};
};
