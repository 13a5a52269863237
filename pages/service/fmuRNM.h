#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "РНМ": computes the registration number of the register from its number, the user's INN and its serial.
class TfmRNM final : public TPage
{
    Q_OBJECT
public:
    explicit TfmRNM(QWidget *owner = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TEditId edtINN{"edtINN"};
    static constexpr TEditId edtSerial{"edtSerial"};
    static constexpr TEditId edtNumber{"edtNumber"};
    static constexpr TEditId edtRNM{"edtRNM"};
    TPageControls FControls{this};
};

// The key filter of the number fields: Backspace, Tab, "." and the digits pass.
bool IsNumKey(QChar key);
