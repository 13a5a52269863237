/*
 * Builds a form page for the cashier, the tax office site, the sender address, the FFD version and
 * the re-registration reason. FormShow must run before Next to hide the reason row on a first
 * registration or an FN replacement. Next validates the cashier fields, writes everything into the
 * controller's shared registration parameters, and sends the wizard to the step before
 * fiscalization.
 */
#include "wizard/x5/fmuRegParamsX5.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/RegUtils.h"
#include "core/wizard/untController.h"
#include "core/wizard/WorkModeInput.h"
#include "core/wizard/X5File.h"
#include "driver/Exceptions.h"
#include "wizard/frame/PageLook.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>

namespace wizard {

namespace {

// Upper length limit of the cashier INN edit field.
constexpr int CashierINNLength = 12;
// Reasons 2 to 4 follow the list order; 1 is the FN replacement.
constexpr int32_t FNReplacementReason = 1;

} // namespace

TfmRegParamsX5::TfmRegParamsX5(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmRegParamsX5"));
    setWindowTitle(QStringLiteral("Параметры регистрации (X5)"));
    BuildControlsOrDefer();
}

void TfmRegParamsX5::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Form);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRows({
        {.name = edtCashierName, .caption = QStringLiteral("ФИО кассира:")},
        {.name = edtCashierPosition, .caption = QStringLiteral("Должность кассира:")},
        {.name = edtCashierINN, .caption = QStringLiteral("ИНН кассира:"), .maximum = CashierINNLength},
        {.name = edtFNSSite, .caption = QStringLiteral("Сайт ФНС:"), .value = QString::fromUtf8(X5TaxOfficeSite)},
        {.name = edtSenderEmail, .caption = QStringLiteral("Адрес отправителя:"), .value = QString::fromUtf8(X5SenderEmail)},
        {.name = cbbFFD, .caption = QStringLiteral("Версия ФФД:"),
         .items = {QStringLiteral("1.0"), QStringLiteral("1.0 beta"), QStringLiteral("1.05"), QStringLiteral("1.1")}},
        {.name = cbbReasonCode, .caption = QStringLiteral("Причина перерегистрации:"),
         .items = {QStringLiteral("Замена ОФД"), QStringLiteral("Изменение реквизитов"),
                   QStringLiteral("Изменение настроек ККТ")}},
        {.name = lblHint, .value = QStringLiteral("Нажмите \"Далее\"")},
    });
    // Ties the reason combo to a caption label named lblReasonCode, so FormShow can hide the
    // caption together with the combo.
    nameCaption(page, FControls.get(cbbReasonCode), lblReasonCode);
}

void TfmRegParamsX5::FormShow()
{
    const TRegParams &params = Controller().RegParams;
    // The reason is only asked for on a re-registration that keeps the same FN.
    const bool reregistration = !params.FirstTime && !params.NewFN;
    FControls.get(lblReasonCode)->setVisible(reregistration);
    FControls.get(cbbReasonCode)->setVisible(reregistration);
}

void TfmRegParamsX5::Next()
{
    const QString cashierName = FControls.text(edtCashierName);
    const QString cashierPosition = FControls.text(edtCashierPosition);
    const QString cashierINN = FControls.text(edtCashierINN);
    if (cashierName.isEmpty())
        throw Exception(QStringLiteral("Введите ФИО кассира!"));
    if (cashierPosition.isEmpty())
        throw Exception(QStringLiteral("Введите должность кассира!"));
    // The INN is optional; a value is only checked when one is entered.
    if (!cashierINN.isEmpty() && !CheckINN(cashierINN))
        throw Exception(QStringLiteral("Некорректный ИНН кассира!"));
    TController &controller = Controller();
    TRegParams &params = controller.RegParams;
    // Position first, then name, joined by one space.
    params.Cashier = cashierPosition + QLatin1Char(' ') + cashierName;
    params.CashierINN = cashierINN;
    params.TaxOfficeURL = FControls.text(edtFNSSite);
    params.SenderEmail = FControls.text(edtSenderEmail);
    // Stores the combo position, not the version text: "1.05" is stored as 2.
    params.FFD = FControls.index(cbbFFD);
    // An FN replacement forces reason 1 whatever the hidden combo holds. Otherwise the combo
    // position is mapped, even when the combo was hidden on a first registration.
    params.ReasonCode = params.NewFN ? FNReplacementReason : ReasonCodeOfIndex(FControls.index(cbbReasonCode));
    controller.NextPageClass = PageClasses::FiscalizationBefore;
}

} // namespace wizard
