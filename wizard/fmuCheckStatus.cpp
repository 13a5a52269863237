/*
 * A base page shows the register's status before registration, re-registration or closing the FN;
 * three subclasses differ only in object name and the page their Next leads to. RefreshState reads
 * the status, compares the register's clock with the PC's, and lets KKTStatusView decide which
 * buttons are enabled, whether Next is allowed and whether Skip shows. Closing the session and
 * syncing the clock each refresh afterwards, so the view shows the register as it is after the
 * action. Button handlers run through RunGuarded so that driver errors are reported.
 */
#include "wizard/fmuCheckStatus.h"

#include "wizard/KKTStatusCheck.h"
#include "wizard/PageClasses.h"
#include "wizard/PageWidgets.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace wizard {

namespace {

// Uses the default locale's short format, so the text follows the user's settings.
QString dateTimeText(const QDateTime &dateTime)
{
    return QLocale().toString(dateTime, QLocale::ShortFormat);
}

// The driver is disconnected before the next page is chosen. If Disconnect throws, the next page
// stays unset.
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
    lblOFDStatus = namedLabel(QStringLiteral("lblOFDStatus"), {});
    lblOFDStatus->setWordWrap(true);
    lblTimeKKT = namedLabel(QStringLiteral("lblTimeKKT"), {});
    lblTimePC = namedLabel(QStringLiteral("lblTimePC"), {});
    lblTimeDiff = namedLabel(QStringLiteral("lblTimeDiff"), {});
    btnUpdataState = namedButton(QStringLiteral("btnUpdataState"), QStringLiteral("Обновить состояние"));
    btnCloseSession = namedButton(QStringLiteral("btnCloseSession"), QStringLiteral("Закрыть смену"));
    btnSkip = namedButton(QStringLiteral("btnSkip"), QStringLiteral("Пропустить проверку..."));
    // Hidden until a refresh finds a status that allows skipping.
    btnSkip->hide();
    btnSyncDateTime = namedButton(QStringLiteral("btnSyncDateTime"), QStringLiteral("Синхронизировать дату и время"));

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->addWidget(lblOFDStatus, 0, 0, 1, 3);
    grid->addWidget(btnUpdataState, 1, 0);
    grid->addWidget(btnCloseSession, 1, 1);
    grid->addWidget(btnSkip, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Дата и время в ККТ:")), 2, 0);
    grid->addWidget(lblTimeKKT, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Дата и время в ПК:")), 3, 0);
    grid->addWidget(lblTimePC, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Разница во времени:")), 4, 0);
    grid->addWidget(lblTimeDiff, 4, 1);
    grid->addWidget(btnSyncDateTime, 5, 0, 1, 2);
    grid->setRowStretch(6, 1);

    connect(btnUpdataState, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { RefreshState(); }); });
    connect(btnCloseSession, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnCloseSessionClick(); }); });
    connect(btnSyncDateTime, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnSyncDateTimeClick(); }); });
    connect(btnSkip, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnSkipClick(); }); });
}

void TfmCheckStatus::FormShow()
{
    RefreshState();
}

void TfmCheckStatus::RefreshState()
{
    // Skip is hidden first so that it stays hidden if reading the status throws.
    btnSkip->hide();
    const TKKTStatus status = ReadKKTStatus(Driver());
    const QDateTime now = QDateTime::currentDateTime();
    lblTimePC->setText(dateTimeText(now));
    lblTimeKKT->setText(dateTimeText(status.KKTTime));
    // The difference is shown in green when TimesAgree accepts the two clocks and in red
    // otherwise.
    lblTimeDiff->setText(TimeDiffText(status.KKTTime, now));
    lblTimeDiff->setStyleSheet(TimesAgree(status.KKTTime, now) ? QStringLiteral("color: green;")
                                                               : QStringLiteral("color: red;"));
    const TKKTStatusView view = KKTStatusView(status);
    btnCloseSession->setEnabled(view.CloseSessionEnabled);
    btnUpdataState->setEnabled(view.RefreshEnabled);
    // The status view controls Next, so a status that forbids going on holds the wizard here until
    // a refresh changes it or the user skips.
    Controller().EnableNext(view.NextEnabled);
    lblOFDStatus->setText(view.Text);
    setWarningColour(*lblOFDStatus, view.Warning);
    btnSkip->setVisible(view.SkipVisible);
}

void TfmCheckStatus::btnCloseSessionClick()
{
    CloseSession(Driver());
    RefreshState();
}

void TfmCheckStatus::btnSyncDateTimeClick()
{
    SyncDateTime(Driver(), QDateTime::currentDateTime());
    RefreshState();
}

// Next is forced on, then the subclass's Next disconnects and sets the following page, and only
// then is the controller asked to advance. That order puts the chosen page in place before the
// move.
void TfmCheckStatus::btnSkipClick()
{
    TController &controller = Controller();
    controller.EnableNext(true);
    Next();
    controller.Next();
}

TFmCheckStatusBeforeRegistration::TFmCheckStatusBeforeRegistration(QWidget *parent) : TfmCheckStatus(parent)
{
    setObjectName(QStringLiteral("FmCheckStatusBeforeRegistration"));
}

// Before registration, the wizard goes on to serial number entry.
void TFmCheckStatusBeforeRegistration::Next()
{
    moveOn(PageClasses::EnterSerial);
}

TFmCheckStatusBeforeReRegistration::TFmCheckStatusBeforeReRegistration(QWidget *parent) : TfmCheckStatus(parent)
{
    setObjectName(QStringLiteral("FmCheckStatusBeforeReRegistration"));
}

// Before re-registration, the wizard goes on to choosing the client type.
void TFmCheckStatusBeforeReRegistration::Next()
{
    moveOn(PageClasses::SelectClientType);
}

TFmCheckStatusBeforeCloseFN::TFmCheckStatusBeforeCloseFN(QWidget *parent) : TfmCheckStatus(parent)
{
    setObjectName(QStringLiteral("FmCheckStatusBeforeCloseFN"));
}

// Before closing the FN, the wizard goes on to the cashier entry page.
void TFmCheckStatusBeforeCloseFN::Next()
{
    moveOn(PageClasses::BeforeCloseFN);
}

} // namespace wizard
