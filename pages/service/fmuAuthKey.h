#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Авторизация": writes, rewrites and resets the register's authorization key.
class TfmAuthKey final : public TPage
{
    Q_OBJECT
public:
    explicit TfmAuthKey(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    // The key goes to the driver as typed; it leaves the field once the register has taken it.
    void WriteKey(int32_t (TDriver::*operation)());

    // The controls, each named once.
    static constexpr TEditId edtAuthKey{"edtAuthKey"};
    TPageControls FControls{this};
};
