/*
 * Builds a page with one button that reads the loader version through the driver, and a read-only
 * field beside it that shows the version.
 */
#include "pages/devices/fmuLoader.h"

#include "driver/untDriver.h"

TfmLoader::TfmLoader(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmLoader"));
    setWindowTitle(tr("Загрузчик"));
    BuildControlsOrDefer();
}

void TfmLoader::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder row = page.addLayout(TLayoutKind::Horizontal);
    row.addButtons({{"btnReadLoaderVersion", tr("Прочитать версию загрузчика"), "ReadLoaderVersion", [this] {
                         runHandler([&](TDriver &d) {
                             Check(d.ReadLoaderVersion());
                             // The field is updated only when execution gets past Check, so the
                             // text shown always comes from a read whose result was checked.
                             FControls.setText(edtLoaderVersion, d.get_LoaderVersion());
                         });
                     }}});
    row.addRow({.name = edtLoaderVersion, .hint = "LoaderVersion", .maximum = 100,
                .options = FieldOption::ReadOnly | FieldOption::Stretch});
    page.addStretch();
}
