#pragma once

#include "toolkit/ExPaymentsForm.h"

// The amounts of payment types 5 to 16 for the legacy receipt page's extended close. Created at start-up and
// handed to its page.
class TfmExPayments2 final : public TExPaymentsForm
{
    Q_OBJECT
public:
    static constexpr int First = 5;
    static constexpr int Last = 16;

    explicit TfmExPayments2(QWidget *parent = nullptr);
};
