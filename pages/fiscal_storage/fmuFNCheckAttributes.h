/*
 * Declares the receipt-attributes page. It has one public handler per send button, UpdateDocNumber
 * tied to the correction-type combo, and a viewport event filter for wheel scrolling. Its controls
 * are reached through typed static names that FControls resolves to widgets on this page.
 */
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

    // Each handler reads its group through FControls and sends it inside runHandler. They are
    // public, so they can be called without clicking.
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
    // Handles wheel events on FScrollBox's viewport, which only exists once BuildControls has run
    // and installed the filter.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Applies the order-number field state again each time the page is shown.
    void FormShow() override;

private:
    void BuildControls() override;
    // The ticked members of the industry attribute, each added to the open structured tag or sent alone.
    void SendIndustryMembers(TDriver &driver, bool asMembers);
    // An integer field that must fit a byte.
    uint8_t ByteField(TEditId edit) const;

    // Set in BuildControls and null before it.
    QScrollArea *FScrollBox = nullptr;

    // The controls, each named once.
    static constexpr TEditId edtCustomerEmail{"edtCustomerEmail"};
    static constexpr TEditId edtSenderEmail{"edtSenderEmail"};
    static constexpr TEditId edtUserAttributeName{"edtUserAttributeName"};
    static constexpr TEditId edtUserAttributeValue{"edtUserAttributeValue"};
    static constexpr TComboId cbCorrectionType{"cbCorrectionType"};
    static constexpr TEditId edtDocNumber{"edtDocNumber"};
    static constexpr TDateId dtpDate{"dtpDate"};
    static constexpr TEditId edtCustomer{"edtCustomer"};
    static constexpr TCheckId chkCustomer{"chkCustomer"};
    static constexpr TEditId edtCustomerINN{"edtCustomerINN"};
    static constexpr TCheckId chkCustomerINN{"chkCustomerINN"};
    static constexpr TDateId dtCustomerBirthday{"dtCustomerBirthday"};
    static constexpr TCheckId chkCustomerBirthday{"chkCustomerBirthday"};
    static constexpr TEditId edtCustomerOrigin{"edtCustomerOrigin"};
    static constexpr TCheckId chkCustomerOrigin{"chkCustomerOrigin"};
    static constexpr TComboId cbCustomerDocumentType{"cbCustomerDocumentType"};
    static constexpr TCheckId chkCustomerDocumentType{"chkCustomerDocumentType"};
    static constexpr TEditId edtCustomerDocumentData{"edtCustomerDocumentData"};
    static constexpr TCheckId chkCustomerDocumentData{"chkCustomerDocumentData"};
    static constexpr TEditId edtCustomerAddress{"edtCustomerAddress"};
    static constexpr TCheckId chkCustomerAddress{"chkCustomerAddress"};
    static constexpr TEditId edtOperationID{"edtOperationID"};
    static constexpr TCheckId chkOperationID{"chkOperationID"};
    static constexpr TEditId edtOperationData{"edtOperationData"};
    static constexpr TCheckId chkOperationData{"chkOperationData"};
    static constexpr TDateId dtOperationDate{"dtOperationDate"};
    // A separate picker from dtOperationDate; the operation send joins the two into one date and
    // time.
    static constexpr TTimeId dtOperationTime{"dtOperationTime"};
    static constexpr TCheckId chkOperationDateTime{"chkOperationDateTime"};
    static constexpr TEditId edtFOIV{"edtFOIV"};
    static constexpr TCheckId chkFOIV{"chkFOIV"};
    static constexpr TDateId dtIndustryDocDate{"dtIndustryDocDate"};
    static constexpr TCheckId chkIndustryDocDate{"chkIndustryDocDate"};
    static constexpr TEditId edtIndustryDocNumber{"edtIndustryDocNumber"};
    static constexpr TCheckId chkIndustryDocNumber{"chkIndustryDocNumber"};
    static constexpr TEditId edtIndustryReqValue{"edtIndustryReqValue"};
    static constexpr TCheckId chkIndustryReqValue{"chkIndustryReqValue"};
    static constexpr TEditId edtCashlessSumm{"edtCashlessSumm"};
    static constexpr TEditId edtCashlessPaymentSign{"edtCashlessPaymentSign"};
    static constexpr TEditId edtCashlessID{"edtCashlessID"};
    static constexpr TEditId edtCashlessDet{"edtCashlessDet"};
    // The one use box that is built unticked.
    static constexpr TCheckId chCashlessDet{"chCashlessDet"};
    // Finds this page's controls by the names above.
    TPageControls FControls{this};
};
