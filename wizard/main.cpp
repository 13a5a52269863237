#include "driver/emulator/EmulatedRegister.h"
#include "wizard/fmuMain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvena"));
    installEmulatedRegister();
    wizard::TfmMain window;
    window.show();
    return QApplication::exec();
}
