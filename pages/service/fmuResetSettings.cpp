#include "pages/service/fmuResetSettings.h"

#include "driver/untDriver.h"
#include "pages/service/ServicePageControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TfmResetSettings::TfmResetSettings(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmResetSettings"));
    setWindowTitle(tr("Обнуление"));
    auto *btnResetSummary = NewServiceButton(this, "btnResetSummary", tr("Общее гашение"), "ResetSummary");
    auto *btnResetSettings = NewServiceButton(this, "btnResetSettings", tr("Технологическое обнуление"), "ResetSettings");
    auto *btnInitEEPROM = NewServiceButton(this, "btnInitEEPROM", tr("Инициализировать EEPROM"), "InitEEPROM");
    auto *layout = new QGridLayout(this);
    layout->addWidget(btnResetSummary, 0, 0);
    layout->addWidget(btnResetSettings, 1, 0);
    layout->addWidget(btnInitEEPROM, 2, 0);
    layout->addWidget(new QLabel(tr("(для Белорусского ФР)"), this), 2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(2, 1);
    // The status line shows the result of each command.
    connect(btnResetSummary, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.ResetSummary(); }); });
    connect(btnResetSettings, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.ResetSettings(); }); });
    connect(btnInitEEPROM, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.InitEEPROM(); }); });
}
