#pragma once

#include "pages/receipts/ExPaymentsForm.h"

// The amounts of payment types 5 to 16 for the legacy receipt page's extended close. One exists from
// program start to its end.
class TfmExPayments2 final : public TExPaymentsForm
{
    Q_OBJECT
public:
    static constexpr int First = 5;
    static constexpr int Last = 16;

    explicit TfmExPayments2(QWidget *parent = nullptr);
    ~TfmExPayments2() override;

    // The dialog created at start-up; nullptr when none exists.
    static TfmExPayments2 *Instance();
};
