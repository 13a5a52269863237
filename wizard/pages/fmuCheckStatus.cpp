/*
 * A page that reads the register's status and shows its date and time next to the PC's, with the
 * difference coloured green or red. It turns the status into a text and into enabled buttons and
 * the wizard's Next. The base class does all the reading; the three subclasses differ only in
 * object name and in the page their Next leads to, each disconnecting the driver first. Closing
 * the session and syncing the clock change the register and then read it again. The hidden skip
 * button appears only when the status view allows it, and it forces the step forward.
 */
#include "wizard/pages/fmuCheckStatus.h"

#include "core/wizard/KKTStatusCheck.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/WizardInfo.h"
#include "wizard/frame/PageLook.h"
#include "wizard/frame/WizardErrors.h"

#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>

namespace wizard {

namespace {

// Both clocks use the wizard locale's short format, so the two lines read alike.
QString dateTimeText(const QDateTime &dateTime)
{
    return WizardLocale().toString(dateTime, QLocale::ShortFormat);
}

// The driver is disconnected before the next page is set; if Disconnect throws, the next page
// stays as it was.
void moveOn(const TParamPageClass &next)
{
    Driver().Disconnect();
    Controller().NextPageClass = next;
}

} // namespace

TfmCheckStatus::TfmCheckStatus(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCheckStatus"));
    setWindowTitle(QStringLiteral("Проверка состояния"));
    BuildControlsOrDefer();
}

void TfmCheckStatus::BuildControls()
{
    // The status across the three button columns, the buttons in one row, the times below.
    TPageBuilder grid(this, TLayoutKind::Grid);
    grid.layout()->setContentsMargins(24, 24, 24, 24);
    grid.spanNext(0, 3);
    grid.addRow({.name = lblOFDStatus, .options = FieldOption::WordWrap});
    grid.addButtons({{btnUpdataState, QStringLiteral("Обновить состояние"), nullptr,
                      [this] { RunGuarded(this, [this] { RefreshState(); }); }}});
    grid.placeNext(1, 1);
    grid.addButtons({{btnCloseSession, QStringLiteral("Закрыть смену"), nullptr,
                      [this] { RunGuarded(this, [this] { btnCloseSessionClick(); }); }}});
    grid.placeNext(1, 2);
    grid.addButtons({{btnSkip, QStringLiteral("Пропустить проверку..."), nullptr,
                      [this] { RunGuarded(this, [this] { btnSkipClick(); }); }}});
    grid.addRows({
        {.name = lblTimeKKT, .caption = QStringLiteral("Дата и время в ККТ:")},
        {.name = lblTimePC, .caption = QStringLiteral("Дата и время в ПК:")},
        {.name = lblTimeDiff, .caption = QStringLiteral("Разница во времени:")},
    });
    grid.spanNext(0, 2);
    grid.addButtons({{btnSyncDateTime, QStringLiteral("Синхронизировать дату и время"), nullptr,
                      [this] { RunGuarded(this, [this] { btnSyncDateTimeClick(); }); }}});
    grid.addStretch();
    // Stays hidden until a status read finds that skipping is allowed.
    FControls.get(btnSkip)->hide();
}

void TfmCheckStatus::FormShow()
{
    RefreshState();
}

void TfmCheckStatus::RefreshState()
{
    auto *skip = FControls.get(btnSkip);
    auto *timeDiff = FControls.get(lblTimeDiff);
    auto *ofdStatus = FControls.get(lblOFDStatus);
    // Hidden before the read, so a read that throws leaves it hidden instead of showing it for an
    // older state.
    skip->hide();
    const TKKTStatus status = ReadKKTStatus(Driver());
    // Taken after the read, so the shown difference does not include the time the read took.
    const QDateTime now = QDateTime::currentDateTime();
    FControls.setText(lblTimePC, dateTimeText(now));
    FControls.setText(lblTimeKKT, dateTimeText(status.KKTTime));
    timeDiff->setText(TimeDiffText(status.KKTTime, now));
    timeDiff->setStyleSheet(TimesAgree(status.KKTTime, now) ? QStringLiteral("color: green;")
                                                               : QStringLiteral("color: red;"));
    const TKKTStatusView view = KKTStatusView(status);
    FControls.setEnabled(btnCloseSession, view.CloseSessionEnabled);
    FControls.setEnabled(btnUpdataState, view.RefreshEnabled);
    // The wizard's Next follows the status view and not this page's buttons.
    Controller().EnableNext(view.NextEnabled);
    ofdStatus->setText(view.Text);
    setWarningColour(*ofdStatus, view.Warning);
    skip->setVisible(view.SkipVisible);
}

void TfmCheckStatus::btnCloseSessionClick()
{
    CloseSession(Driver());
    // Read again, so the labels and buttons show the state after the session was closed.
    RefreshState();
}

void TfmCheckStatus::btnSyncDateTimeClick()
{
    // Passes the PC's time at the click; the read that follows shows the new difference.
    SyncDateTime(Driver(), QDateTime::currentDateTime());
    RefreshState();
}

void TfmCheckStatus::btnSkipClick()
{
    TController &controller = Controller();
    controller.EnableNext(true);
    // The page's own Next, overridden per subclass, picks the destination and disconnects. Then
    // the controller is asked to press Next, which the line above enabled.
    Next();
    controller.Next();
}

TFmCheckStatusBeforeRegistration::TFmCheckStatusBeforeRegistration(QWidget *parent) : TfmCheckStatus(parent)
{
    setObjectName(QStringLiteral("FmCheckStatusBeforeRegistration"));
}

void TFmCheckStatusBeforeRegistration::Next()
{
    // Before a registration, the check leads on to entering the serial number.
    moveOn(PageClasses::EnterSerial);
}

TFmCheckStatusBeforeReRegistration::TFmCheckStatusBeforeReRegistration(QWidget *parent) : TfmCheckStatus(parent)
{
    setObjectName(QStringLiteral("FmCheckStatusBeforeReRegistration"));
}

void TFmCheckStatusBeforeReRegistration::Next()
{
    // Before a re-registration, it leads on to choosing the client type.
    moveOn(PageClasses::SelectClientType);
}

TFmCheckStatusBeforeCloseFN::TFmCheckStatusBeforeCloseFN(QWidget *parent) : TfmCheckStatus(parent)
{
    setObjectName(QStringLiteral("FmCheckStatusBeforeCloseFN"));
}

void TFmCheckStatusBeforeCloseFN::Next()
{
    // Before closing the FN, it leads on to entering the cashier.
    moveOn(PageClasses::BeforeCloseFN);
}

} // namespace wizard
