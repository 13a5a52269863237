#pragma once

#include "pages/receipts/ExPaymentsForm.h"

// The amounts of payment types 3 to 13 for the FN receipt operation page. One exists from program
// start to its end.
class TfmExPayments final : public TExPaymentsForm
{
    Q_OBJECT
public:
    static constexpr int First = 3;
    static constexpr int Last = 13;

    explicit TfmExPayments(QWidget *parent = nullptr);
    ~TfmExPayments() override;

    // The dialog created at start-up; nullptr when none exists.
    static TfmExPayments *Instance();
};
