/*
 * Declares the page that restarts the device; BuildControls builds its one button.
 */
#pragma once

#include "toolkit/untPages.h"

// "Перезагрузка": restarts the register.
class TfmReboot final : public TPage
{
    Q_OBJECT
public:
    explicit TfmReboot(QWidget *owner = nullptr);

private:
    void BuildControls() override;
};
