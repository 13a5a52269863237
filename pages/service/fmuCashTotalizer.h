#pragma once

#include "pages/service/RegisterListPage.h"

// "Денежные регистры": every cash register, the extended ones, and their synchronisation with the FN.
class TfmCashTotalizer final : public TRegisterListPage
{
    Q_OBJECT
public:
    explicit TfmCashTotalizer(QWidget *owner = nullptr);
};
