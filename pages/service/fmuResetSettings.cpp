/*
 * A page of three reset commands. Each is a button that runs one driver call through runHandler.
 * They sit in a grid with a note placed beside the EEPROM button.
 */
#include "pages/service/fmuResetSettings.h"

#include "driver/untDriver.h"
#include "toolkit/PageBuilder.h"

TfmResetSettings::TfmResetSettings(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmResetSettings"));
    setWindowTitle(tr("Обнуление"));
    BuildControlsOrDefer();
}

void TfmResetSettings::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Grid);
    // The status line shows the result of each command.
    page.addButtons({
        {"btnResetSummary", tr("Общее гашение"), "ResetSummary", [this] { runHandler([](TDriver &d) { d.ResetSummary(); }); }},
        {"btnResetSettings", tr("Технологическое обнуление"), "ResetSettings",
         [this] { runHandler([](TDriver &d) { d.ResetSettings(); }); }},
        {"btnInitEEPROM", tr("Инициализировать EEPROM"), "InitEEPROM", [this] { runHandler([](TDriver &d) { d.InitEEPROM(); }); }},
    });
    // Beside "Инициализировать EEPROM".
    page.moveToColumn(1, 2);
    page.addRow({.kind = TFieldKind::Label, .value = tr("(для Белорусского ФР)")});
    page.addStretch();
    // Column 2 takes all the spare width, which keeps the buttons and the note at their natural
    // size on the left.
    page.setColumnStretch(2, 1);
}
