/*
 * Reads the register's clock, shift mode and number of unsent OFD documents, and turns them into
 * the state page's text and buttons. It can also close the shift or set the clock. Each driver
 * call is checked, and the connection is closed when the functions end, except when documents
 * still wait.
 */
#include "core/wizard/KKTStatusCheck.h"

#include "core/wizard/untDriver.h"
#include "driver/TavrixLib_TLB.h"

#include <cstdlib>

namespace wizard {

namespace {

constexpr int32_t ModeShiftClosed = 4;
constexpr int32_t ModeReceiptOpen = 8;

int64_t wholeSecondsBetween(const QDateTime &a, const QDateTime &b)
{
    // Milliseconds are truncated to whole seconds, so a difference of 999 ms counts as 0 and the
    // times agree, while 1999 ms counts as 1.
    return std::llabs(a.msecsTo(b)) / 1000;
}

} // namespace

QString TimeDiffText(const QDateTime &a, const QDateTime &b)
{
    const int64_t seconds = wholeSecondsBetween(a, b);
    if (seconds == 0)
        return QStringLiteral("время совпадает");
    QString text;
    // Example: 125 s gives "2 мин. 5 сек.". Under a minute the text starts with a blank, for
    // example " 45 сек.".
    if (seconds / 60 > 0)
        text = QString::number(seconds / 60) + QStringLiteral(" мин.");
    return text + QLatin1Char(' ') + QString::number(seconds % 60) + QStringLiteral(" сек.");
}

bool TimesAgree(const QDateTime &a, const QDateTime &b)
{
    return wholeSecondsBetween(a, b) == 0;
}

TKKTStatus ReadKKTStatus(TZelfa &driver)
{
    TKKTStatus status;
    try {
        DriverCheck(driver, driver.GetECRStatus());
        status.KKTTime = QDateTime(driver.get_Date().date(), driver.get_Time().time());
        status.Closed = driver.get_ECRMode() == ModeShiftClosed;
        driver.put_OFDExchangeSuspended(false);
        DriverCheck(driver, driver.FNGetInfoExchangeStatus());
        status.MessageCount = driver.get_MessageCount();
    } catch (...) {
        DisconnectOnExit disconnect(driver);
        throw;
    }
    // While documents wait for the OFD the connection stays open.
    if (status.MessageCount == 0)
        DisconnectOnExit disconnect(driver);
    return status;
}

TKKTStatusView KKTStatusView(const TKKTStatus &status)
{
    TKKTStatusView view;
    view.CloseSessionEnabled = !status.Closed;
    view.RefreshEnabled = status.MessageCount != 0;
    // Next needs both a closed shift and no waiting documents. Refresh is offered only while
    // documents wait.
    view.NextEnabled = status.Closed && status.MessageCount == 0;
    if (!status.Closed) {
        view.Warning = true;
        view.Text = QStringLiteral("Внимание! Смена не закрыта.\r\nПродолжение невозможно");
    } else if (status.MessageCount != 0) {
        view.Warning = true;
        view.SkipVisible = true;
        view.Text = QStringLiteral("Внимание! Есть неотправленные сообщения для ОФД (%1 шт.)\r\nПродолжение невозможно")
                        .arg(status.MessageCount);
    } else {
        view.Text = QStringLiteral("Смена закрыта. Все сообщения отправлены в ОФД.\r\nНажмите \"Далее\" для продолжения");
    }
    return view;
}

void CloseSession(TZelfa &driver)
{
    DisconnectOnExit disconnect(driver);
    DriverCheck(driver, driver.GetECRStatus());
    // An open receipt is cancelled and printed out first, so the shift-closing report can run.
    if (driver.get_ECRMode() == ModeReceiptOpen) {
        DriverCheck(driver, driver.SysAdminCancelCheck());
        DriverCheck(driver, driver.WaitForPrinting());
    }
    DriverCheck(driver, driver.PrintReportWithCleaning());
    DriverCheck(driver, driver.WaitForPrinting());
}

void SyncDateTime(TZelfa &driver, const QDateTime &now)
{
    DisconnectOnExit disconnect(driver);
    // Date and time come from the same moment. The date is set and confirmed before the time is
    // set.
    driver.put_Date(TDateTime::fromDateTime(now));
    driver.put_Time(TDateTime::fromDateTime(now));
    DriverCheck(driver, driver.SetDate());
    DriverCheck(driver, driver.ConfirmDate());
    DriverCheck(driver, driver.SetTime());
}

} // namespace wizard
