#include "driver/emulator/EmulatedRegister.h"
#include "wizard/fmuMain.h"
#include "wizard/fmuReasonCodes.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvena"));
    installEmulatedRegister();
    wizard::TfmMain window;
    // Shown modally by the work-mode page; it lives until the program ends.
    wizard::TfmReasonCodes reasonCodes;
    window.show();
    return QApplication::exec();
}
