/*
 * Page that reports how many documents the register has not yet sent to the OFD. FormShow and the
 * refresh button both call ShowExchangeState. That method asks the driver for the fiscal storage's
 * exchange status, takes the message count and shows the text OFDExchangeStateText makes of it.
 * Next leads to the final message whatever the count.
 */
#include "wizard/pages/fmuOFDExchangeState.h"

#include "core/wizard/NetworkSettings.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "wizard/frame/WizardErrors.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace wizard {

TfmOFDExchangeState::TfmOFDExchangeState(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmOFDExchangeState"));
    setWindowTitle(QStringLiteral("Проверка отправки данных в ОФД"));
    BuildControlsOrDefer();
}

void TfmOFDExchangeState::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.layout()->setContentsMargins(24, 16, 24, 16);
    page.addRows({
        {.name = lblWait, .value = QStringLiteral("Дождитесь отправки всех документов в ОФД")},
        {.name = lblInfo, .options = FieldOption::WordWrap},
    });
    QPushButton *btnRefresh = page.addButtons({{"btnRefresh", QStringLiteral("Обновить состояние"), nullptr,
                                                [this] { RunGuarded(this, [this] { ShowExchangeState(); }); }}})
                                  .constFirst();
    // Keeps the refresh button at its natural width on the left, instead of stretched across the
    // page.
    page.layout()->setAlignment(btnRefresh, Qt::AlignLeft);
    page.addStretch();
    // The waiting hint is built but kept hidden.
    FControls.get(lblWait)->hide();
}

void TfmOFDExchangeState::FormShow()
{
    ShowExchangeState();
}

void TfmOFDExchangeState::ShowExchangeState()
{
    TZelfa &driver = Driver();
    // Declared outside the block so the count outlives the driver guard; the label is set only
    // after the driver is released.
    int32_t unsent = 0;
    {
        DisconnectOnExit disconnect(driver);
        DriverCheck(driver, driver.FNGetInfoExchangeStatus());
        unsent = driver.get_MessageCount();
    }
    FControls.setText(lblInfo, OFDExchangeStateText(unsent));
}

void TfmOFDExchangeState::Next()
{
    // Unsent documents do not hold the user back.
    Controller().NextPageClass = PageClasses::FinalMessage;
}

} // namespace wizard
