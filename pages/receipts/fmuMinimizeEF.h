#pragma once

#include "pages/receipts/TableBitsPage.h"

// "Минимизация ЭФ": table 17, field 28, which tags the receipt's electronic form leaves out.
class TfmMinimizeEF final : public TTableBitsPage
{
    Q_OBJECT
public:
    explicit TfmMinimizeEF(QWidget *owner = nullptr);
};
