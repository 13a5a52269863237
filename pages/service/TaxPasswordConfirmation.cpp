/*
 * Reads the register's tax-password lock capability and decides whether the tax inspector password
 * may be sent, asking the user when the register has not yet taken it.
 */
#include "pages/service/TaxPasswordConfirmation.h"

#include "driver/untDriver.h"
#include "toolkit/Prompts.h"

#include <QCoreApplication>

namespace {

class ConfirmationTexts final
{
    Q_DECLARE_TR_FUNCTIONS(TaxPasswordConfirmation)
};

} // namespace

bool HasTaxPasswordLock()
{
    DriverTransaction transaction;
    return transaction.driver().CapTaxPasswordLock();
}

bool ConfirmNI(QWidget *parent, bool onlyWithLock)
{
    int32_t password = 0;
    bool accepted = false;
    {
        // The driver values are read inside this block, so the transaction ends before the
        // question is shown.
        DriverTransaction transaction;
        TDriver &d = transaction.driver();
        if (onlyWithLock && !d.CapTaxPasswordLock())
            return true;
        password = d.get_Password();
        accepted = d.get_EnteredTaxPassword() == password;
    }
    if (accepted)
        return true;
    // The number shown is the Password property that will be sent; a password of 30 reads "(30)".
    const QString question = ConfirmationTexts::tr("Будет введен пароль налогового инспектора (%1)").arg(password) + QStringLiteral("\r\n")
        + ConfirmationTexts::tr("В случае ошибки принтер будет заблокирован до ввода правильного пароля.") + QStringLiteral("\r\n")
        + ConfirmationTexts::tr("Продолжить?");
    return PromptQuestion(parent, {.title = ConfirmationTexts::tr("Внимание!"), .text = question, .warning = true, .negativeIsDefault = false});
}
