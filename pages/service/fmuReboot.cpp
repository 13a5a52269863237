/*
 * A single-button page that restarts the device by calling RebootKKT through runHandler.
 */
#include "pages/service/fmuReboot.h"

#include "driver/untDriver.h"
#include "toolkit/PageBuilder.h"

#include <QLayout>
#include <QPushButton>

TfmReboot::TfmReboot(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmReboot"));
    setWindowTitle(tr("Перезагрузка"));
    BuildControlsOrDefer();
}

void TfmReboot::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    const QList<QPushButton *> buttons = page.addButtons(
        {{"btnReboot", tr("Перезагрузить ККТ"), "RebootKKT", [this] { runHandler([](TDriver &d) { d.RebootKKT(); }); }}});
    // Aligning the button left keeps it at its own width instead of stretching across the vertical
    // layout.
    page.layout()->setAlignment(buttons.first(), Qt::AlignLeft);
    page.addStretch();
}
