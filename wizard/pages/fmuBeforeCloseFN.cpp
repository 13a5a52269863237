/*
 * A page that asks for the cashier's name and position before the FN archive is closed. Next
 * writes the name into the register through the driver and sends the wizard on to the close page;
 * an empty field stops the step with an error message.
 */
#include "wizard/pages/fmuBeforeCloseFN.h"

#include "core/wizard/FNClosing.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "wizard/frame/PageLook.h"

#include <QLayout>

namespace wizard {

namespace {

// The edit's length limit; Next itself checks only that the text is not empty.
constexpr int CashierMaxLength = 64;

} // namespace

TfmBeforeCloseFN::TfmBeforeCloseFN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmBeforeCloseFN"));
    setWindowTitle(QStringLiteral("Закрытие архива ФН"));
    BuildControlsOrDefer();
}

void TfmBeforeCloseFN::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRow({.name = lblHint,
                 .value = QStringLiteral("Введите имя и должность кассира и нажмите \"Далее\", \nчтобы закрыть архив ФН")});
    page.addSpacing(12);
    page.addRows({
        {.name = lblCashier, .value = QStringLiteral("Имя и должность кассира:")},
        {.name = edtCashier, .maximum = CashierMaxLength},
    });
    page.addStretch();
}

void TfmBeforeCloseFN::Next()
{
    // Blanks count as a name: the register keeps what is typed.
    const QString cashier = FControls.text(edtCashier);
    // Throwing ends Next before the next page is set, so the wizard stays on this page and reports
    // the message.
    if (cashier.isEmpty())
        throw Exception(QStringLiteral("Введите имя и должность кассира"));
    WriteCloseFNCashier(Driver(), cashier);
    // Set only after the write succeeds, so a failed write leaves the next page unchanged.
    Controller().NextPageClass = PageClasses::CloseFN;
}

} // namespace wizard
