#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// Writes the factory serial number into a register that has none.
class TfmEnterSerial final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmEnterSerial(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls() override;

    // The controls, each named once.
    static constexpr TEditId edtSerial{"edtSerial"};
    static constexpr TLabelId lblSerialEntered{"lblSerialEntered"};
    TPageControls FControls{this};
};

} // namespace wizard
