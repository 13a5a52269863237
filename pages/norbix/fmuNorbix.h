#pragma once

#include "core/norbix/NorbixClient.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QString>

#include <memory>

// "Norbix Manager": payments through the driver's payment-manager operations, the payment link as a QR
// picture on the page or printed on the register.
class TfmNorbix final : public TPage
{
    Q_OBJECT
public:
    explicit TfmNorbix(QWidget *owner = nullptr);
    ~TfmNorbix() override;

    void UpdatePage() override;
    void UpdateObject() override;

    // The text of the QR picture last drawn.
    const QString &QRCode() const { return FQRCode; }

private:
    void BuildControls() override;
    void btnCreatePayDataClick();
    void btnCreatePayDataByLinkClick();
    void btnCheckStatusClick();
    void btnCancelClick();
    void btnRefundClick();
    void btnCreateCashRegisterCodeClick();
    void btnShowLinkClick();
    void btnPrintQRClick();

    void AddLine(const QString &line);
    void AddStatusLine(TDriver &driver);
    void AddResponseLine(TDriver &driver, const char *caption = "Processing response: ");
    void ShowPaymentIds(TDriver &driver);
    void ClearPaymentIds();
    void PutSumm(TDriver &driver);
    // An empty text draws nothing and keeps the text of the picture shown.
    void DrawQr(const QString &text);

    // The controls, each named once.
    static constexpr TLabelId pbQr{"pbQr"};
    static constexpr TEditId edtSum{"edtSum"};
    static constexpr TEditId edtServerPaymentID{"edtServerPaymentID"};
    static constexpr TEditId edtClientPaymentID{"edtClientPaymentID"};
    static constexpr TEditId edtCashRegisterCode{"edtCashRegisterCode"};
    static constexpr TMemoId memResult{"memResult"};
    TPageControls FControls{this};
    QString FQRCode;
    std::unique_ptr<TNorbixClient> FClient;
    int FIndent = 0;
};
