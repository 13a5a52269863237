#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Регистры": one operation or cash register read by its number.
class TfmTotalizers final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTotalizers(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    // Reads the register; a non-zero result clears both edits.
    void readRegister(int32_t (*read)(TDriver &driver), QString (*name)(TDriver &driver), QString (*content)(TDriver &driver));

    // The controls, each named once.
    static constexpr TSpinId seRegisterNumber{"seRegisterNumber"};
    static constexpr TEditId edtRegName{"edtRegName"};
    static constexpr TEditId edtRegContent{"edtRegContent"};
    TPageControls FControls{this};
};
