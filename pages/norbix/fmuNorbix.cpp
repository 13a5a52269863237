/*
 * Drives the payment operations of the driver from one page. Each button writes its inputs into
 * the driver and runs one operation through runHandler and Check. It then appends a caption, a
 * status line and a processing-response line to a read-only log memo. Payment IDs returned by the
 * driver fill two edits, and a refund sends the server ID back. UpdatePage and UpdateObject keep
 * the cash-register link edit in step with the driver, and FQRCode keeps the text of the last QR
 * drawn for printing on the register.
 */
#include "pages/norbix/fmuNorbix.h"

#include "core/norbix/NorbixPageLogic.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"
#include "pages/norbix/QrPicture.h"
#include "toolkit/Guarded.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace {

// This pixel size is used both for the label and for the image QrBoxImage renders into it.
constexpr int QrBoxSize = 200;

} // namespace

TfmNorbix::TfmNorbix(QWidget *owner)
    : TPage(owner), FClient(std::make_unique<TNorbixClient>())
{
    setObjectName(QStringLiteral("fmNorbix"));
    setWindowTitle(QStringLiteral("Norbix Manager"));
    BuildControlsOrDefer();
}

void TfmNorbix::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);

    TPageBuilder top = page.addLayout(TLayoutKind::Horizontal);
    top.addRow({.name = pbQr});
    QLabel *qr = FControls.get(pbQr);
    qr->setFixedSize(QrBoxSize, QrBoxSize);
    qr->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A null bitmap gives a plain white box, so the page opens with an empty picture.
    qr->setPixmap(QPixmap::fromImage(QrBoxImage({}, qr->size())));

    TPageBuilder right = top.addLayout(TLayoutKind::Vertical, 1);
    TPageBuilder fields = right.addLayout(TLayoutKind::Form);
    // The sum defaults to 10.50; the link is not persisted by the page because UpdatePage fills it
    // from the driver.
    fields.addRows({
        {.name = edtSum, .caption = tr("Сумма, руб:"), .hint = "Summ1", .value = QStringLiteral("10.50")},
        {.name = edtServerPaymentID, .caption = tr("ID платежа на сервере:"), .hint = "NorbixServerPaymentID"},
        {.name = edtClientPaymentID, .caption = tr("ID платежа Клиента:"), .hint = "NorbixClientPaymentID"},
        {.name = edtCashRegisterCode, .caption = tr("Кассовая ссылка:"), .hint = "NorbixCashRegisterCode",
         .options = FieldOption::NotPersisted},
    });
    TPageBuilder buttons = right.addLayout(TLayoutKind::Grid);
    buttons.fillRows(2);
    buttons.addButtons({
        {"btnCreatePayData", tr("Создать оплату"), "NorbixCreatePayData", [this] { btnCreatePayDataClick(); }},
        {"btnCreatePayDataByLink", tr("Создать оплату по ссылке"), "NorbixCreatePayDataByCode",
         [this] { btnCreatePayDataByLinkClick(); }},
        {"btnCheckStatus", tr("Проверить статус"), "NorbixGetPayStatus", [this] { btnCheckStatusClick(); }},
        {"btnCancel", tr("Отмена операции"), "NorbixCancel", [this] { btnCancelClick(); }},
        {"btnRefund", tr("Возврат"), "NorbixRefund", [this] { btnRefundClick(); }},
        {"btnCreateCashRegisterCode", tr("Создать кассовую ссылку"), "NorbixCreateCashRegisterCode",
         [this] { btnCreateCashRegisterCodeClick(); }},
        {"btnShowLink", tr("Показать кассовую ссылку"), nullptr, [this] { btnShowLinkClick(); }},
        {"btnPrintQR", tr("Распечатать QR на ККТ"), "LoadAndPrint2DBarcode", [this] { btnPrintQRClick(); }},
    });
    right.addStretch();

    page.addRow({.name = memResult,
                 .options = FieldOption::ReadOnly | FieldOption::Stretch});
    auto *memo = FControls.get(memResult);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

TfmNorbix::~TfmNorbix() = default;

void TfmNorbix::UpdatePage()
{
    // Without a driver, neither direction of synchronisation does anything.
    if (!DriverExists())
        return;
    runGuarded([this] {
        DriverTransaction transaction;
        FControls.setText(edtCashRegisterCode, transaction.driver().get_NorbixCashRegisterCode());
    }, this);
}

void TfmNorbix::UpdateObject()
{
    if (!DriverExists())
        return;
    runGuarded([this] {
        DriverTransaction transaction;
        transaction.driver().put_NorbixCashRegisterCode(FControls.text(edtCashRegisterCode));
    }, this);
}

void TfmNorbix::AddLine(const QString &line)
{
    // Each log line is prefixed with FIndent spaces.
    FControls.get(memResult)->appendPlainText(QString(FIndent, QLatin1Char(' ')) + line);
}

void TfmNorbix::AddStatusLine(TDriver &driver)
{
    AddLine(NorbixPayStatusLine(driver.get_NorbixPayStatus()));
}

void TfmNorbix::AddResponseLine(TDriver &driver, const char *caption)
{
    AddLine(QLatin1String(caption) + driver.get_NorbixProcessingResponse());
}

void TfmNorbix::ShowPaymentIds(TDriver &driver)
{
    FControls.setText(edtServerPaymentID, driver.get_NorbixServerPaymentID());
    FControls.setText(edtClientPaymentID, driver.get_NorbixClientPaymentID());
}

void TfmNorbix::ClearPaymentIds()
{
    FControls.setText(edtServerPaymentID, QString());
    FControls.setText(edtClientPaymentID, QString());
}

void TfmNorbix::PutSumm(TDriver &driver)
{
    driver.put_Summ1(GetSumm(FControls.text(edtSum), QStringLiteral("Summ1")));
}

void TfmNorbix::DrawQr(const QString &text)
{
    // FQRCode follows each non-empty text; if the encoder rejects it, the box turns white while
    // FQRCode still holds the text.
    if (text.isEmpty())
        return;
    FQRCode = text;
    auto *box = FControls.get(pbQr);
    box->setPixmap(QPixmap::fromImage(QrBoxImage(QrBitmap(text), box->size())));
}

void TfmNorbix::btnCreatePayDataClick()
{
    runHandler([&](TDriver &d) {
        AddLine(QStringLiteral("CREATE PAY DATA"));
        // The IDs are cleared before the request, so the edits show only IDs read after it.
        ClearPaymentIds();
        PutSumm(d);
        Check(d.NorbixCreatePayData());
        ShowPaymentIds(d);
        // The payment QR comes from the driver's BarCode property after the create request.
        DrawQr(d.get_BarCode());
        AddResponseLine(d);
    });
}

void TfmNorbix::btnCreatePayDataByLinkClick()
{
    runHandler([&](TDriver &d) {
        AddLine(QStringLiteral("CREATE PAY DATA BY CODE"));
        ClearPaymentIds();
        const QString link = FControls.text(edtCashRegisterCode);
        // The link is sent to the driver and drawn before the sum is set and the request runs.
        d.put_NorbixCashRegisterCode(link);
        DrawQr(link);
        PutSumm(d);
        Check(d.NorbixCreatePayDataByCode());
        ShowPaymentIds(d);
        AddResponseLine(d);
    });
}

void TfmNorbix::btnCheckStatusClick()
{
    runHandler([&](TDriver &d) {
        AddLine(QStringLiteral("STATUS"));
        Check(d.NorbixGetPayStatus());
        AddStatusLine(d);
        AddLine(QStringLiteral("Is status final: ")
                + (d.get_NorbixIsStatusFinal() ? QStringLiteral("True") : QStringLiteral("False")));
        AddResponseLine(d);
    });
}

void TfmNorbix::btnCancelClick()
{
    runHandler([&](TDriver &d) {
        AddLine(QStringLiteral("CANCEL"));
        Check(d.NorbixCancel());
        AddStatusLine(d);
        AddResponseLine(d, "Processing respnose: ");
    });
}

void TfmNorbix::btnRefundClick()
{
    runHandler([&](TDriver &d) {
        AddLine(QStringLiteral("REFUND"));
        // The refund uses the server ID as it stands in the edit, whether typed in or left by the
        // last create.
        d.put_NorbixServerPaymentID(FControls.text(edtServerPaymentID));
        PutSumm(d);
        Check(d.NorbixRefund());
        AddStatusLine(d);
        AddResponseLine(d);
    });
}

void TfmNorbix::btnCreateCashRegisterCodeClick()
{
    runHandler([&](TDriver &d) {
        // The edit is emptied before the request and filled only with the link the driver returns.
        FControls.setText(edtCashRegisterCode, QString());
        Check(d.NorbixCreateCashRegisterCode());
        const QString link = d.get_NorbixCashRegisterCode();
        DrawQr(link);
        FControls.setText(edtCashRegisterCode, link);
        d.SaveParams();
        AddResponseLine(d);
    });
}

void TfmNorbix::btnShowLinkClick()
{
    // No driver call, but the status line is refreshed like after any other button.
    runHandler([&](TDriver &) { DrawQr(FControls.text(edtCashRegisterCode)); });
}

void TfmNorbix::btnPrintQRClick()
{
    // With no QR drawn yet, nothing runs, not even runHandler.
    if (FQRCode.isEmpty())
        return;
    // The sum goes to PrintNorbixQr as the edit's raw text.
    runHandler([&](TDriver &d) { PrintNorbixQr(d, FQRCode, FControls.text(edtSum)); });
}
