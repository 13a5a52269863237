#pragma once

#include "pages/service/RegisterListPage.h"

// "Операционные регистры": every operation register of the register.
class TfmWorkTotalizer final : public TRegisterListPage
{
    Q_OBJECT
public:
    explicit TfmWorkTotalizer(QWidget *owner = nullptr);
};
