/*
 * Connects the emulated register's user-interface hooks to their Qt implementations: the settings
 * dialog, the tables dialog, and a question offering a factory reset when the stored state is
 * damaged. installEmulatorDialogs only registers these functions; the register invokes them later.
 */
#include "EmulatorDialogs.h"

#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ui/fmuEmulatorProperties.h"
#include "driver/emulator/ui/fmuEmulatorTables.h"
#include "toolkit/Prompts.h"

#include <QCoreApplication>

namespace {

bool askFactoryResetOfDamagedState(const QString &message)
{
    TPrompt question;
    question.title = QCoreApplication::translate("EmulatorDialogs", "Внимание!");
    // The caller's message comes first, then a blank line and the reset question.
    question.text = message + QStringLiteral("\n\n")
                    + QCoreApplication::translate("EmulatorDialogs",
                                                  "Сбросить ККТ в заводское состояние? Регистрация, смены, "
                                                  "документы ФН, счетчики, таблицы и лента начнутся заново.");
    // A yes-or-no question: Qt's own catalogue words its buttons.
    question.warning = true;
    // Shown with no owner window; the prompt's result is returned as the answer to the reset
    // question.
    return PromptQuestion(nullptr, question);
}

} // namespace

void installEmulatorDialogs()
{
    EmulatedRegister::setPropertiesDialog(showEmulatorProperties);
    EmulatedRegister::setTablesDialog(showEmulatorTables);
    EmulatedRegister::setDamagedStateQuestion(askFactoryResetOfDamagedState);
}
