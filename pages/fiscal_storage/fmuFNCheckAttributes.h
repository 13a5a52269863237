#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class QScrollArea;

// "Атрибуты чека": receipt-level attributes: buyer contact, sender e-mail, user attribute, correction data and
// the FFD 1.2 structured attributes.
class TfmFNCheckAttributes final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNCheckAttributes(QWidget *owner = nullptr);

    void btnFnSendCustomerEmailClick();
    void btnSendSenderEmailClick();
    void btnSendUserAttributeClick();
    void btnSendCorrectionDataClick();
    void btnSendCustomerDataClick();
    void btnSendOperationRequisiteClick();
    void btnSendIndustryRequisiteClick();
    void btnSendIndustryRequisiteOperationClick();
    void btnSendCashlessPaymentInfoClick();
    // The order number only for a correction by order.
    void UpdateDocNumber();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FormShow() override;

private:
    void BuildControls() override;
    // The ticked members of the industry attribute, each added to the open structured tag or sent alone.
    void SendIndustryMembers(TDriver &driver, bool asMembers);
    // An integer field that must fit a byte.
    uint8_t ByteField(const char *name) const;

    QScrollArea *FScrollBox = nullptr;
    TPageControls FControls{this};
};
