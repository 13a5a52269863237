/*
 * Builds a page with a drawer number and one button. Inside runHandler, the button puts that
 * number into the driver and opens the drawer.
 */
#include "pages/devices/fmuCashDrawer.h"

#include "driver/untDriver.h"

#include <climits>

TfmCashDrawer::TfmCashDrawer(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmCashDrawer"));
    setWindowTitle(tr("Денежный ящик"));
    BuildControlsOrDefer();
}

void TfmCashDrawer::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder form = page.addLayout(TLayoutKind::Form);
    // The spin box accepts any int, so the driver alone decides which drawer numbers are valid.
    form.addRow({.name = seDrawer, .caption = tr("Номер денежного ящика:"), .hint = "DrawerNumber",
                 .value = 0, .minimum = INT_MIN, .maximum = INT_MAX});
    TPageBuilder actions = page.addLayout(TLayoutKind::Horizontal);
    actions.addButtons({{"btnOpenDrawer", tr("Открыть денежный ящик"), "OpenDrawer", [this] {
                          runHandler([&](TDriver &d) {
                              // The number is set just before OpenDrawer, so the driver uses the
                              // value shown at the moment of the click.
                              d.put_DrawerNumber(FControls.number(seDrawer));
                              d.OpenDrawer();
                          });
                      }}});
    actions.addStretch();
    page.addStretch();
}
