#include "wizard/pages/fmuCheckStatus.h"

#include "core/wizard/KKTStatusCheck.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/WizardInfo.h"
#include "wizard/frame/PageLook.h"
#include "wizard/frame/WizardErrors.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace wizard {

namespace {

QString dateTimeText(const QDateTime &dateTime)
{
    return WizardLocale().toString(dateTime, QLocale::ShortFormat);
}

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
    // The buttons go first into column 0 and then to their cells; rows 2 and 3 stay empty and take no room.
    TPageBuilder grid(this, TLayoutKind::Grid);
    grid.layout()->setContentsMargins(24, 24, 24, 24);
    grid.addRow({.name = "lblOFDStatus", .kind = TFieldKind::Label, .options = FieldOption::WordWrap});
    grid.addButtons({
        {"btnUpdataState", QStringLiteral("Обновить состояние"), nullptr,
         [this] { RunGuarded(this, [this] { RefreshState(); }); }},
        {"btnCloseSession", QStringLiteral("Закрыть смену"), nullptr,
         [this] { RunGuarded(this, [this] { btnCloseSessionClick(); }); }},
        {"btnSkip", QStringLiteral("Пропустить проверку..."), nullptr,
         [this] { RunGuarded(this, [this] { btnSkipClick(); }); }},
    });
    grid.addRows({
        {.name = "lblTimeKKT", .kind = TFieldKind::Label, .caption = QStringLiteral("Дата и время в ККТ:")},
        {.name = "lblTimePC", .kind = TFieldKind::Label, .caption = QStringLiteral("Дата и время в ПК:")},
        {.name = "lblTimeDiff", .kind = TFieldKind::Label, .caption = QStringLiteral("Разница во времени:")},
    });
    grid.addButtons({{"btnSyncDateTime", QStringLiteral("Синхронизировать дату и время"), nullptr,
                      [this] { RunGuarded(this, [this] { btnSyncDateTimeClick(); }); }}});
    moveInGrid(grid, FControls.get<QWidget>("lblOFDStatus"), 0, 0, 1, 3);
    moveInGrid(grid, FControls.get<QWidget>("btnCloseSession"), 1, 1);
    moveInGrid(grid, FControls.get<QWidget>("btnSkip"), 1, 2);
    moveInGrid(grid, FControls.get<QWidget>("btnSyncDateTime"), 7, 0, 1, 2);
    static_cast<QGridLayout *>(grid.layout())->setRowStretch(8, 1);
    FControls.get<QWidget>("btnSkip")->hide();
}

void TfmCheckStatus::FormShow()
{
    RefreshState();
}

void TfmCheckStatus::RefreshState()
{
    auto *btnSkip = FControls.get<QPushButton>("btnSkip");
    auto *lblTimeDiff = FControls.get<QLabel>("lblTimeDiff");
    auto *lblOFDStatus = FControls.get<QLabel>("lblOFDStatus");
    btnSkip->hide();
    const TKKTStatus status = ReadKKTStatus(Driver());
    const QDateTime now = QDateTime::currentDateTime();
    FControls.setText("lblTimePC", dateTimeText(now));
    FControls.setText("lblTimeKKT", dateTimeText(status.KKTTime));
    lblTimeDiff->setText(TimeDiffText(status.KKTTime, now));
    lblTimeDiff->setStyleSheet(TimesAgree(status.KKTTime, now) ? QStringLiteral("color: green;")
                                                               : QStringLiteral("color: red;"));
    const TKKTStatusView view = KKTStatusView(status);
    FControls.setEnabled("btnCloseSession", view.CloseSessionEnabled);
    FControls.setEnabled("btnUpdataState", view.RefreshEnabled);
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

void TFmCheckStatusBeforeRegistration::Next()
{
    moveOn(PageClasses::EnterSerial);
}

TFmCheckStatusBeforeReRegistration::TFmCheckStatusBeforeReRegistration(QWidget *parent) : TfmCheckStatus(parent)
{
    setObjectName(QStringLiteral("FmCheckStatusBeforeReRegistration"));
}

void TFmCheckStatusBeforeReRegistration::Next()
{
    moveOn(PageClasses::SelectClientType);
}

TFmCheckStatusBeforeCloseFN::TFmCheckStatusBeforeCloseFN(QWidget *parent) : TfmCheckStatus(parent)
{
    setObjectName(QStringLiteral("FmCheckStatusBeforeCloseFN"));
}

void TFmCheckStatusBeforeCloseFN::Next()
{
    moveOn(PageClasses::BeforeCloseFN);
}

} // namespace wizard
