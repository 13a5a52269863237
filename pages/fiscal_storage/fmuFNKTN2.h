/*
 * Declares the FFD 1.2 marking code page: a TPage with a build method, an event filter for the
 * code memo, helpers that fill the driver for sends and checks, and one handler per button. Each
 * control is a static id resolved through the single FControls member, so the names used in
 * BuildControls and in the handlers have to match these ids.
 */
#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "КТ 2": FFD 1.2 marking codes: recognition, the FN's check, accept or decline, the marking status and
// the sale notifications read block by block.
class TfmFNKTN2 final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNKTN2(QWidget *owner = nullptr);

    void FormShow() override;

protected:
    // Watches only the code memo, on which BuildControls installs it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls() override;
    // Refreshes enabled states from item status, the fractional flag and the OSU flag.
    void UpdateEnabled();
    void SendCode(TDriver &d);
    // Sets item status and the TLV block; the check handler calls it before SendCode.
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

    // The controls, each named once.
    static constexpr TMemoId memBarcode{"memBarcode"};
    static constexpr TComboId cbItemStatus{"cbItemStatus"};
    static constexpr TComboId cbMeasureUnit{"cbMeasureUnit"};
    static constexpr TEditId edtQuantity{"edtQuantity"};
    static constexpr TCheckId chkDivisionalQuantity{"chkDivisionalQuantity"};
    static constexpr TEditId edtNumerator{"edtNumerator"};
    static constexpr TEditId edtDenominator{"edtDenominator"};
    static constexpr TRadioId rbASCII{"rbASCII"};
    static constexpr TRadioId rbHEX{"rbHEX"};
    static constexpr TCheckId chkOSUSign{"chkOSUSign"};
    static constexpr TCheckId chkSeparateKT{"chkSeparateKT"};
    static constexpr TEditId edtNotificationNumber{"edtNotificationNumber"};
    static constexpr TEditId edtCheckSum{"edtCheckSum"};
    static constexpr TMemoId memResult{"memResult"};
    // Every handler looks up its controls by the ids above through this member.
    TPageControls FControls{this};
};
