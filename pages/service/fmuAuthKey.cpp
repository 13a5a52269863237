/*
 * Builds the "Авторизация" page: one key field and three buttons. Writing and rewriting share
 * WriteKey, which passes the typed key to the driver and then calls the chosen member operation.
 * Resetting calls ResetAuthKey without reading the field.
 */
#include "pages/service/fmuAuthKey.h"

#include "driver/untDriver.h"

TfmAuthKey::TfmAuthKey(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmAuthKey"));
    setWindowTitle(tr("Авторизация"));
    BuildControlsOrDefer();
}

void TfmAuthKey::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Form);
    // A secret: never written to the settings file.
    page.addRow({.name = edtAuthKey, .caption = tr("Ключ авторизации (HEX, 16 байт):"), .hint = "AuthKey",
                 .options = FieldOption::NotPersisted});
    page.addButtons({
        {"btnWriteAuthKey", tr("Записать ключ авторизации"), "WriteAuthKey", [this] { WriteKey(&TDriver::WriteAuthKey); }},
        {"btnRewriteAuthKey", tr("Перезаписать ключ авторизации"), "RewriteAuthKey",
         [this] { WriteKey(&TDriver::RewriteAuthKey); }},
        {"btnResetAuthKey", tr("Сбросить ключ авторизации"), "ResetAuthKey",
         [this] { runHandler([](TDriver &d) { d.ResetAuthKey(); }); }},
    });
}

void TfmAuthKey::WriteKey(int32_t (TDriver::*operation)())
{
    runHandler([&](TDriver &d) {
        d.put_AuthKey(FControls.text(edtAuthKey));
        // A result of 0 means the register took the key. Only then is the field emptied, so a
        // failed write keeps the key for another try.
        if ((d.*operation)() == 0)
            FControls.setText(edtAuthKey, {});
    });
}
