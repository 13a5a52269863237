#include "core/CommandLine.h"
#include "core/LangUtils.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ui/EmulatorDialogs.h"
#include "driver/ZelfaFactory.h"
#include "wizard/frame/fmuMain.h"
#include "wizard/pages/fmuReasonCodes.h"
#include "wizard/ports/ComportUtils.h"

#include <QApplication>
#include <QTranslator>

#include <optional>

int main(int argc, char **argv)
{
    if (const std::optional<int> exitCode =
            RunCommandLine(argc, argv, "Мастер фискализации: регистрация ККТ в налоговой службе."))
        return *exitCode;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvena"));
    // The wizard speaks Russian: Qt's own dialog buttons too.
    QTranslator qtTranslator;
    InstallQtRussianTranslation(qtTranslator);
    installEmulatedRegister();
    installEmulatorDialogs();
    // The emulated register sits on a port that no system list shows; the search offers it too.
    wizard::SetExtraSerialPorts([]() -> std::vector<int32_t> {
        if (!ZelfaFactory::configuredLibraryPath().isEmpty())
            return {};
        return {emulatedRegisterComNumber()};
    });
    wizard::TfmMain window;
    // Shown modally by the work-mode page; it lives until the program ends.
    wizard::TfmReasonCodes reasonCodes;
    window.show();
    return QApplication::exec();
}
