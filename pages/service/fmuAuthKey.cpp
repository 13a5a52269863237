#include "pages/service/fmuAuthKey.h"

#include "driver/untDriver.h"
#include "pages/service/ServicePageControls.h"
#include "shell/BaseForm.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TfmAuthKey::TfmAuthKey(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmAuthKey"));
    setWindowTitle(tr("Авторизация"));
    edtAuthKey = new QLineEdit(this);
    edtAuthKey->setObjectName(QStringLiteral("edtAuthKey"));
    edtAuthKey->setToolTip(QStringLiteral("AuthKey"));
    // A secret: never written to the settings file.
    ControlTag::set(edtAuthKey, ControlTag::NotPersisted);
    auto *btnWriteAuthKey = NewServiceButton(this, "btnWriteAuthKey", tr("Записать ключ авторизации"), "WriteAuthKey");
    auto *btnRewriteAuthKey = NewServiceButton(this, "btnRewriteAuthKey", tr("Перезаписать ключ авторизации"), "RewriteAuthKey");
    auto *btnResetAuthKey = NewServiceButton(this, "btnResetAuthKey", tr("Сбросить ключ авторизации"), "ResetAuthKey");
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Ключ авторизации (HEX, 16 байт):"), edtAuthKey);
    layout->addRow(btnWriteAuthKey);
    layout->addRow(btnRewriteAuthKey);
    layout->addRow(btnResetAuthKey);
    connect(btnWriteAuthKey, &QPushButton::clicked, this, [this] { WriteKey(&TDriver::WriteAuthKey); });
    connect(btnRewriteAuthKey, &QPushButton::clicked, this, [this] { WriteKey(&TDriver::RewriteAuthKey); });
    connect(btnResetAuthKey, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.ResetAuthKey(); }); });
}

void TfmAuthKey::WriteKey(int32_t (TDriver::*operation)())
{
    runHandler([&](TDriver &d) {
        d.put_AuthKey(edtAuthKey->text());
        if ((d.*operation)() == 0)
            edtAuthKey->clear();
    });
}
