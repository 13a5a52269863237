/*
 * Builds the register page: a register-number spin box, two read-only edits and three buttons,
 * each reading one kind of register. Every button passes readRegister three functions: the
 * request, the name getter and the content getter. The shared steps (writing the number, checking
 * the result, then filling or blanking both edits) are therefore written once.
 */
#include "pages/service/fmuTotalizers.h"

#include "core/service/RegisterLists.h"
#include "driver/untDriver.h"

#include <QLineEdit>

#include <limits>

TfmTotalizers::TfmTotalizers(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmTotalizers"));
    setWindowTitle(tr("Регистры"));
    BuildControlsOrDefer();
}

void TfmTotalizers::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);

    TPageBuilder fields = page.addLayout(TLayoutKind::Form);
    // The spin box spans the whole int range, so any number is sent and the device decides whether
    // the register exists.
    fields.addRows({
        {.name = seRegisterNumber, .caption = tr("Номер регистра:"), .value = 0,
         .minimum = std::numeric_limits<int>::min(), .maximum = std::numeric_limits<int>::max()},
        {.name = edtRegName, .caption = tr("Название регистра:"), .options = FieldOption::ReadOnly},
        {.name = edtRegContent, .caption = tr("Содержимое регистра:"), .options = FieldOption::ReadOnly},
    });
    FControls.get(edtRegName)->setToolTip(tr("Название регистра"));
    FControls.get(edtRegContent)->setToolTip(tr("Содержимое регистра"));

    TPageBuilder buttons = page.addLayout(TLayoutKind::Horizontal);
    buttons.addButtons({
        {"btnGetOperationReg", tr("Операционный регистр"), "GetOperationReg",
         [this] {
             // The operation register's content goes through CountAsAmount before AmountToStr, so
             // it is formatted by the same amount formatter as the cash registers.
             readRegister([](TDriver &d) { return d.GetOperationReg(); }, [](TDriver &d) { return d.get_NameOperationReg(); },
                          [](TDriver &d) { return d.AmountToStr(CountAsAmount(d.get_ContentsOfOperationRegister())); });
         }},
        {"btnGetCashReg", tr("Денежный регистр"), "GetCashReg",
         [this] {
             readRegister([](TDriver &d) { return d.GetCashReg(); }, [](TDriver &d) { return d.get_NameCashReg(); },
                          [](TDriver &d) { return d.AmountToStr(d.get_ContentsOfCashRegister()); });
         }},
        {"btnGetCashRegEx", tr("Денежный регистр (K)"), "GetCashRegEx",
         [this] {
             // The extended cash request reads its content from the same property as the plain
             // cash request; only the request and the name getter differ.
             readRegister([](TDriver &d) { return d.GetCashRegEx(); }, [](TDriver &d) { return d.get_NameCashRegEx(); },
                          [](TDriver &d) { return d.AmountToStr(d.get_ContentsOfCashRegister()); });
         }},
    });
    buttons.addStretch();
    page.addStretch();
}

// Captureless lambdas convert to these plain function pointers, which is why the buttons can pass
// them; a lambda that captured anything would not compile here.
void TfmTotalizers::readRegister(int32_t (*read)(TDriver &), QString (*name)(TDriver &), QString (*content)(TDriver &))
{
    // The number is read from the spin box once, before runHandler; the body captures this local
    // copy.
    const int32_t number = FControls.number(seRegisterNumber);
    runHandler([&](TDriver &driver) {
        driver.put_RegisterNumber(number);
        // A non-zero result blanks both edits and skips the getters, so a failed read never leaves
        // the previous register's name or content showing.
        if (read(driver) != 0) {
            FControls.setText(edtRegName, {});
            FControls.setText(edtRegContent, {});
            return;
        }
        FControls.setText(edtRegName, name(driver));
        FControls.setText(edtRegContent, content(driver));
    });
}
