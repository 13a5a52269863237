#include "driver/ZelfaFactory.h"
#include "driver/emulator/EmulatedRegister.h"
#include "pages/fiscal_storage/fmuReasonCodes.h"
#include "pages/receipts/fmuExpayments.h"
#include "pages/receipts/fmuExpayments2.h"
#include "shell/Guarded.h"
#include "shell/SettingsStore.h"
#include "shell/TavrixPages.h"
#include "shell/fmuMain.h"

#include <QApplication>
#include <QTranslator>

namespace {

// The translation follows the environment's LANG (the part before the first "."), not the language menu.
void installTranslation(QApplication &app, QTranslator &translator)
{
    QString language = qEnvironmentVariable("LANG").section(QLatin1Char('.'), 0, 0);
    if (language.isEmpty())
        language = QLocale::system().name();
    // QTranslator tries "TavrixTst_en_US" and then "TavrixTst_en"; Russian has no catalogue.
    if (translator.load(QStringLiteral("TavrixTst_") + language, QStringLiteral(":/i18n")))
        app.installTranslator(&translator);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installEmulatedRegister();
    // A driver library chosen in the settings replaces the emulated register (the environment still wins).
    ZelfaFactory::setLibraryPath(SettingsStore::open()->value(QStringLiteral("Driver/Library")).toString());
    SetApplicationTitle(QStringLiteral("ZV: Driver test"));
    QTranslator translator;
    installTranslation(app, translator);

    TfmMain fmMain(TavrixPageGroups());
    // The start-up dialogs, in this order, after the main window.
    TfmReasonCodes fmReasonCodes;
    TfmExPayments2 fmExPayments2;
    TfmExPayments fmExPayments;
    fmMain.show();
    return app.exec();
}
