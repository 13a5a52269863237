/*
 * Builds a page that sends an error code to the driver and shows the description the driver
 * returns. The button puts the spin-box value into ErrorCode, calls ReadErrorDescription and
 * copies ErrorDescription into a read-only field.
 */
#include "pages/devices/fmuRavelle.h"

#include "driver/untDriver.h"

#include <climits>

TfmRavelle::TfmRavelle(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmRavelle"));
    setWindowTitle(QStringLiteral("Ravelle"));
    BuildControlsOrDefer();
}

void TfmRavelle::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder form = page.addLayout(TLayoutKind::Form);
    form.addRows({
        {.name = edtErrorCode, .caption = tr("Код ошибки:"), .hint = "ErrorCode", .value = 0,
         .minimum = INT_MIN, .maximum = INT_MAX},
        {.name = edtErrorDescription, .caption = tr("Описание:"), .hint = "ErrorDescription", .options = FieldOption::ReadOnly},
    });
    TPageBuilder actions = page.addLayout(TLayoutKind::Horizontal);
    actions.addButtons({{"btnOpenDrawer", tr("Получить описание ошибки"), "ReadErrorDescription", [this] {
                          runHandler([&](TDriver &d) {
                              d.put_ErrorCode(FControls.number(edtErrorCode));
                              Check(d.ReadErrorDescription());
                              // The description is copied only after Check on
                              // ReadErrorDescription, so an unchecked result never overwrites the
                              // field.
                              FControls.setText(edtErrorDescription, d.get_ErrorDescription());
                          });
                      }}});
    actions.addStretch();
    page.addStretch();
}
