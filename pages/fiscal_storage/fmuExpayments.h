#pragma once

#include "toolkit/ExPaymentsForm.h"

// The amounts of payment types 3 to 13 for the FN receipt operation page. Created at start-up
// and handed to its page.
class TfmExPayments final : public TExPaymentsForm
{
    Q_OBJECT
public:
    static constexpr int First = 3;
    static constexpr int Last = 13;

    explicit TfmExPayments(QWidget *parent = nullptr);
};
