#include "EmulatorDialogs.h"

#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ui/fmuEmulatorProperties.h"
#include "driver/emulator/ui/fmuEmulatorTables.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

bool askFactoryResetOfDamagedState(const QString &message)
{
    const QString question = message + QStringLiteral("\n\n")
                             + QCoreApplication::translate("EmulatorDialogs",
                                                           "Сбросить ККТ в заводское состояние? Регистрация, смены, "
                                                           "документы ФН, счетчики, таблицы и лента будут удалены.");
    return QMessageBox::warning(nullptr, QCoreApplication::translate("EmulatorDialogs", "Внимание!"), question,
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Ok;
}

} // namespace

void installEmulatorDialogs()
{
    EmulatedRegister::setPropertiesDialog(showEmulatorProperties);
    EmulatedRegister::setTablesDialog(showEmulatorTables);
    EmulatedRegister::setDamagedStateQuestion(askFactoryResetOfDamagedState);
}
