/*
 * A wizard page for the place of use: organisation name, operator, settlement address and place,
 * sender email and an optional cashier INN. FormShow loads values through LoadUserParams from the
 * register and the registration parameters, leaving the cashier INN field untouched. Next gathers
 * all six fields, validates them against the chosen FFD, asking any Ok/Cancel question in a dialog
 * on this page, stores them into the registration parameters and goes to the INN page.
 */
#include "wizard/fmuUserParams.h"

#include "wizard/PageClasses.h"
#include "wizard/PageWidgets.h"
#include "wizard/UserParamsInput.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace wizard {

TfmUserParams::TfmUserParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmUserParams"));
    setWindowTitle(QStringLiteral("Настройки места установки ККТ"));
    edtUser = namedEdit(QStringLiteral("edtUser"));
    edtOperator = namedEdit(QStringLiteral("edtOperator"));
    edtAddress = namedEdit(QStringLiteral("edtAddress"));
    // Caps of 256, 64 and 64 characters; the first three fields get no cap here.
    edtPaymentPlace = namedEdit(QStringLiteral("edtPaymentPlace"), 256);
    edtSenderEmail = namedEdit(QStringLiteral("edtSenderEmail"), 64);
    edtCashierINN = namedEdit(QStringLiteral("edtCashierINN"), 64);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(24, 24, 24, 24);
    form->addRow(QStringLiteral("Наименование организации:"), edtUser);
    form->addRow(QStringLiteral("Имя оператора:"), edtOperator);
    form->addRow(QStringLiteral("Адрес расчетов:"), edtAddress);
    form->addRow(QStringLiteral("Место расчетов:"), edtPaymentPlace);
    form->addRow(QStringLiteral("E-mail отправителя:"), edtSenderEmail);
    form->addRow(QStringLiteral("ИНН кассира*:"), edtCashierINN);
    form->addRow(namedLabel(QStringLiteral("lblHint"), QStringLiteral("Укажите нужные настройки и нажмите  \"Далее\"")));
    form->addRow(namedLabel(QStringLiteral("lblCashierINNNote"),
                            QStringLiteral("* Если нет необходимости передавать ИНН кассира, поле можно оставить пустым")));
}

void TfmUserParams::FormShow()
{
    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    // The access object is built on the driver inside the guard's lifetime and ends before it.
    DriverAccess access(driver);
    const TUserParamsInput input = LoadUserParams(access, Controller().RegParams);
    edtUser->setText(input.User);
    // The Cashier value fills the operator field.
    edtOperator->setText(input.Cashier);
    edtAddress->setText(input.Address);
    edtPaymentPlace->setText(input.PayPlace);
    edtSenderEmail->setText(input.SenderEmail);
}

void TfmUserParams::Next()
{
    // The aggregate takes the fields in member order, so the order of the six texts here must
    // match TUserParamsInput's declaration.
    const TUserParamsInput input{edtUser->text(),        edtOperator->text(),    edtAddress->text(),
                                 edtPaymentPlace->text(), edtSenderEmail->text(), edtCashierINN->text()};
    TController &controller = Controller();
    ValidateUserParams(input, controller.RegParams.FFD,
                       [this](const TOkCancelQuestion &question) { return AskOkCancel(this, question); });
    // Storing and choosing the next page come after validation, so if ValidateUserParams throws,
    // RegParams stays unchanged.
    StoreUserParams(input, controller.RegParams);
    controller.NextPageClass = PageClasses::INN;
}

} // namespace wizard
