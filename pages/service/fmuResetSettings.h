#pragma once

#include "toolkit/untPages.h"

// "Обнуление": general clearing, technological reset and EEPROM initialisation.
class TfmResetSettings final : public TPage
{
    Q_OBJECT
public:
    explicit TfmResetSettings(QWidget *owner = nullptr);

private:
    void BuildControls() override;
};
