#include "driver/ZelfaFactory.h"
#include "driver/emulator/EmulatedRegister.h"
#include "wizard/ComportUtils.h"
#include "wizard/fmuMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvena"));
    installEmulatedRegister();
    // The emulated register sits on a port that no system list shows; the search offers it too.
    wizard::SetExtraSerialPorts([]() -> std::vector<int32_t> {
        if (!ZelfaFactory::configuredLibraryPath().isEmpty())
            return {};
        return {emulatedRegisterComNumber()};
    });
    wizard::TfmMain window;
    window.show();
    return QApplication::exec();
}
