#pragma once

#include "pages/receipts/TableBitsPage.h"

// "Печать реквизитов": table 17, field 12, which receipt attributes the register prints.
class TfmPrintCheckAttributeParams final : public TTableBitsPage
{
    Q_OBJECT
public:
    explicit TfmPrintCheckAttributeParams(QWidget *owner = nullptr);
};
