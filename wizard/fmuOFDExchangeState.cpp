/*
 * Shows how many documents the register has not yet sent to the OFD, read once when the page is
 * shown and again on each press of the refresh button. Next always moves on to the final message
 * page.
 */
#include "wizard/fmuOFDExchangeState.h"

#include "wizard/NetworkSettings.h"
#include "wizard/PageClasses.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizard {

TfmOFDExchangeState::TfmOFDExchangeState(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmOFDExchangeState"));
    setWindowTitle(QStringLiteral("Проверка отправки данных в ОФД"));
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    auto *btnRefresh = new QPushButton(QStringLiteral("Обновить состояние"), this);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    auto *lblWait = new QLabel(QStringLiteral("Дождитесь отправки всех документов в ОФД"), this);
    lblWait->setObjectName(QStringLiteral("lblWait"));
    lblWait->hide();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 16, 24, 16);
    column->addWidget(lblWait);
    column->addWidget(lblInfo);
    column->addWidget(btnRefresh, 0, Qt::AlignLeft);
    column->addStretch();
    // The refresh runs through RunGuarded, while FormShow calls ShowExchangeState directly.
    connect(btnRefresh, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { ShowExchangeState(); }); });
}

void TfmOFDExchangeState::FormShow()
{
    ShowExchangeState();
}

void TfmOFDExchangeState::ShowExchangeState()
{
    TZelfa &driver = Driver();
    // Starts at zero and is set inside the block below.
    int32_t unsent = 0;
    {
        DisconnectOnExit disconnect(driver);
        DriverCheck(driver, driver.FNGetInfoExchangeStatus());
        // The count read after FNGetInfoExchangeStatus is what OFDExchangeStateText turns into the
        // displayed text.
        unsent = driver.get_MessageCount();
    }
    lblInfo->setText(OFDExchangeStateText(unsent));
}

void TfmOFDExchangeState::Next()
{
    // Unsent documents do not hold the user back.
    Controller().NextPageClass = PageClasses::FinalMessage;
}

} // namespace wizard
