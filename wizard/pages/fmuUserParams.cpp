/*
 * Collects the organisation name, operator, settlement address and place, sender e-mail and
 * cashier INN. FormShow loads the stored values through LoadUserParams. Next validates them for
 * the registration's FFD, asking the user wherever the validator needs an answer. It then stores
 * them into RegParams and goes on to the INN page.
 */
#include "wizard/pages/fmuUserParams.h"

#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/UserParamsInput.h"
#include "toolkit/Prompts.h"

#include <QLayout>

namespace wizard {

TfmUserParams::TfmUserParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmUserParams"));
    setWindowTitle(QStringLiteral("Настройки места установки ККТ"));
    BuildControlsOrDefer();
}

void TfmUserParams::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Form);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    // Only the place, e-mail and INN fields get a length limit here: 256, 64 and 64 characters.
    page.addRows({
        {.name = edtUser, .caption = QStringLiteral("Наименование организации:")},
        {.name = edtOperator, .caption = QStringLiteral("Имя оператора:")},
        {.name = edtAddress, .caption = QStringLiteral("Адрес расчетов:")},
        {.name = edtPaymentPlace, .caption = QStringLiteral("Место расчетов:"), .maximum = 256},
        {.name = edtSenderEmail, .caption = QStringLiteral("E-mail отправителя:"), .maximum = 64},
        {.name = edtCashierINN, .caption = QStringLiteral("ИНН кассира*:"), .maximum = 64},
        {.name = lblHint,
         .value = QStringLiteral("Укажите нужные настройки и нажмите  \"Далее\"")},
        {.name = lblCashierINNNote,
         .value = QStringLiteral("* Если нет необходимости передавать ИНН кассира, поле можно оставить пустым")},
    });
}

void TfmUserParams::FormShow()
{
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    DriverAccess access(driver);
    const TUserParamsInput input = LoadUserParams(access, Controller().RegParams);
    FControls.setText(edtUser, input.User);
    FControls.setText(edtOperator, input.Cashier);
    FControls.setText(edtAddress, input.Address);
    FControls.setText(edtPaymentPlace, input.PayPlace);
    // The cashier INN field is not loaded and keeps what it held.
    FControls.setText(edtSenderEmail, input.SenderEmail);
}

void TfmUserParams::Next()
{
    // Aggregate initialisation is positional, so these six values must follow the order of
    // TUserParamsInput's members.
    const TUserParamsInput input{FControls.text(edtUser),         FControls.text(edtOperator),
                                 FControls.text(edtAddress),      FControls.text(edtPaymentPlace),
                                 FControls.text(edtSenderEmail),  FControls.text(edtCashierINN)};
    TController &controller = Controller();
    ValidateUserParams(input, controller.RegParams.FFD,
                       [this](const TPrompt &question) { return PromptQuestion(this, question); });
    // Nothing is stored unless validation returns; if it throws, RegParams and the next page stay
    // as they were.
    StoreUserParams(input, controller.RegParams);
    controller.NextPageClass = PageClasses::INN;
}

} // namespace wizard
