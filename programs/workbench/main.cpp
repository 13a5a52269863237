#include "core/CommandLine.h"
#include "core/LangUtils.h"
#include "core/SettingsStore.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ui/EmulatorDialogs.h"
#include "driver/ZelfaFactory.h"
#include "pages/fiscal_storage/fmuExpayments.h"
#include "pages/fiscal_storage/fmuReasonCodes.h"
#include "pages/receipts/fmuExpayments2.h"
#include "programs/workbench/TavrixPages.h"
#include "shell/fmuMain.h"

#include <QApplication>
#include <QTranslator>

#include <optional>

namespace {

// Qt's own texts (dialog buttons, edit menus) follow the interface: Russian unless English was loaded.
void installQtTranslation(const QTranslator &ours, QTranslator &qtTexts)
{
    if (ours.isEmpty())
        InstallQtRussianTranslation(qtTexts);
}

} // namespace

int main(int argc, char **argv)
{
    QTranslator translator;
    (void)LoadInterfaceTranslation(translator);
    if (const std::optional<int> exitCode = RunCommandLine(
            argc, argv, QT_TRANSLATE_NOOP("TCommandLine", "Тест драйвера кассовой техники."), &translator))
        return *exitCode;
    QApplication app(argc, argv);
    SettingsStore::setWriteFailureHandler(ReportSettingsWriteFailure);
    installEmulatedRegister();
    installEmulatorDialogs();
    // A driver library chosen in the settings replaces the emulated register (the environment still wins).
    ZelfaFactory::setLibraryPath(SettingsStore::open()->value(QStringLiteral("Driver/Library")).toString());
    if (!translator.isEmpty())
        QApplication::installTranslator(&translator);
    QTranslator qtTranslator;
    installQtTranslation(translator, qtTranslator);

    // Declared before the windows so that it ends after them: their settings are written once at exit.
    std::optional<SettingsStore::TSaveBatch> saveOnce;
    TfmMain fmMain(TavrixPageGroups());
    // The start-up dialogs, in this order, after the main window.
    TfmReasonCodes fmReasonCodes;
    TfmExPayments2 fmExPayments2;
    TfmExPayments fmExPayments;
    HandExPaymentDialogs(fmMain, fmExPayments2, fmExPayments);
    fmMain.show();
    const int exitCode = app.exec();
    saveOnce.emplace();
    return exitCode;
}
