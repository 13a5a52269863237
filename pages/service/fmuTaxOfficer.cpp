/*
 * Tax-inspector commands for the device: fiscalization, reading fiscalization parameters, the date
 * and session range, fiscal reports by date or by session range, interrupting a full report, and
 * the operational report. Every command goes through runTaxCommand, which asks ConfirmNI first and
 * only then runs the body in runHandler. Fiscalization also asks a question it cannot take back
 * when HasTaxPasswordLock is true. Results come back into the read-only fields here or through
 * ShowSessionRange, which reads them from the driver.
 */
#include "pages/service/fmuTaxOfficer.h"

#include "core/untUtil.h"
#include "driver/TDateTime.h"
#include "driver/untDriver.h"
#include "pages/service/TaxPasswordConfirmation.h"
#include "pages/service/TaxSessionRange.h"
#include "toolkit/Prompts.h"

#include <QLocale>

namespace {

QString dateText(TDateTime date)
{
    // Only the date part is shown, in the current locale's short format; the time of day is
    // dropped.
    return QLocale().toString(date.date(), QLocale::ShortFormat);
}

} // namespace

TfmTaxOfficer::TfmTaxOfficer(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmTaxOfficer"));
    setWindowTitle(tr("НИ"));
    BuildControlsOrDefer();
}

void TfmTaxOfficer::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder fields = page.addLayout(TLayoutKind::Form);
    // The result fields are read-only and marked not persisted, so they show only what the last
    // command returned.
    const unsigned readOnly = FieldOption::ReadOnly | FieldOption::NotPersisted;
    fields.addRows({
        {.name = edtNewPasswordTI, .caption = tr("Новый пароль НИ:"), .hint = "NewPasswordTI", .value = QStringLiteral("0"),
         .maximum = 100, .options = FieldOption::NumberKeys},
        {.name = edtRNM, .caption = tr("РНМ:"), .hint = "RNM", .value = QStringLiteral("0"), .maximum = 100,
         .options = FieldOption::NumberKeys},
        {.name = edtINN, .caption = tr("ИНН:"), .hint = "INN", .value = QStringLiteral("0"), .maximum = 100,
         .options = FieldOption::NumberKeys},
        {.name = seRegistrationNumber, .caption = tr("Номер фискализации:"), .value = 0,
         .minimum = -NoLimit, .maximum = NoLimit},
        {.name = edtFreeRegistration, .caption = tr("Количество оставшихся фискализаций:"), .hint = "FreeRegistration",
         .options = readOnly},
        {.name = edtSessionNumber, .caption = tr("Номер смены перед фискализацией:"), .hint = "SessionNumber",
         .options = readOnly},
        {.name = edtDate, .caption = tr("Дата фискализации:"), .hint = "Date", .options = readOnly},
    });
    fields.addSeparator();
    fields.addRows({
        {.name = dtpFirstSessionDate, .caption = tr("Начальная дата:"), .hint = "FirstSessionDate",
         .value = QDate::currentDate(), .options = FieldOption::CalendarPopup},
        {.name = dtpLastSessionDate, .caption = tr("Конечная дата:"), .hint = "LastSessionDate",
         .value = QDate::currentDate(), .options = FieldOption::CalendarPopup},
        {.name = seFirstSessionNumber, .caption = tr("Начальная смена:"), .hint = "FirstSessionNumber",
         .value = 0, .minimum = -NoLimit, .maximum = NoLimit},
        {.name = seLastSessionNumber, .caption = tr("Конечная смена:"), .hint = "LastSessionNumber",
         .value = 0, .minimum = -NoLimit, .maximum = NoLimit},
        {.name = cbReportType, .caption = tr("Тип отчета:"), .hint = "ReportType", .value = 0,
         .items = {tr("короткий"), tr("длинный")}},
    });
    TPageBuilder buttons = page.addLayout(TLayoutKind::Grid);
    buttons.fillRows(2);
    buttons.addButtons({
        {"btnFiscalization", tr("Фискализация"), "Fiscalization", [this] { btnFiscalizationClick(); }},
        {"btnGetFiscalizationParameters", tr("Параметры фискализации"), "GetFiscalizationParameters",
         [this] { btnGetFiscalizationParametersClick(); }},
        {"btnGetRangeDatesAndSessions", tr("Получить диапазон дат и смен"), "GetRangeDatesAndSessions",
         [this] { btnGetRangeDatesAndSessionsClick(); }},
        {"btnFiscalReportforDatesRange", tr("Отчёт по диапазону дат"), "FiscalReportForDatesRange",
         [this] { btnFiscalReportforDatesRangeClick(); }},
        {"btnFiscalReportforSessionRange", tr("Отчёт по диапазону смен"), "FiscalReportForSessionRange",
         [this] { btnFiscalReportforSessionRangeClick(); }},
        {"btnInterruptFullReport", tr("Прервать полный отчёт"), "InterruptFullReport", [this] { btnInterruptFullReportClick(); }},
        {"btnOperationalTaxReport", tr("Оперативный отчет НИ"), "PrintOperationalTaxReport",
         [this] { btnOperationalTaxReportClick(); }},
    });
    page.addStretch();
}

void TfmTaxOfficer::runTaxCommand(const std::function<void(TDriver &d)> &body)
{
    // If ConfirmNI returns false, nothing reaches the driver.
    if (ConfirmNI(this, true))
        runHandler(body);
}

void TfmTaxOfficer::ClearFiscalizationResults()
{
    // Only the three result edits are cleared; the password, RNM and INN that the user typed stay
    // as they are.
    for (const TEditId result : {edtFreeRegistration, edtSessionNumber, edtDate})
        FControls.setText(result, {});
}

void TfmTaxOfficer::btnFiscalizationClick()
{
    // This question appears only when HasTaxPasswordLock is true, and No is its default. Declining
    // returns before ConfirmNI is asked.
    if (HasTaxPasswordLock()
        && !PromptQuestion(this, {.title = tr("Внимание!"),
                                  .text = tr("Фискализацию аппарата нельзя отменить.") + QStringLiteral("\r\n")
                                      + tr("Вы хотите продолжить?"),
                                  .warning = true,
                                  .negativeIsDefault = true}))
        return;
    runTaxCommand([&](TDriver &d) {
        // CheckIntStr checks the password text before StrToInt converts it. Both run inside
        // runHandler, after confirmation, and before anything is sent.
        const QString password = FControls.text(edtNewPasswordTI);
        CheckIntStr(password, tr("Новый пароль НИ"));
        d.put_NewPasswordTI(StrToInt(password));
        d.put_RNM(FControls.text(edtRNM));
        d.put_INN(FControls.text(edtINN));
        // On a non-zero result the old results are cleared, and seRegistrationNumber keeps its
        // value.
        if (d.Fiscalization() != 0) {
            ClearFiscalizationResults();
            return;
        }
        // Setting the spin from the driver means "Параметры фискализации" can then read this same
        // fiscalization back.
        FControls.setNumber(seRegistrationNumber, d.get_RegistrationNumber());
        FControls.setText(edtFreeRegistration, QString::number(d.get_FreeRegistration()));
        FControls.setText(edtSessionNumber, QString::number(d.get_SessionNumber()));
        FControls.setText(edtDate, dateText(d.get_Date()));
    });
}

void TfmTaxOfficer::btnGetFiscalizationParametersClick()
{
    runTaxCommand([&](TDriver &d) {
        // The number in the spin selects which fiscalization is read.
        d.put_RegistrationNumber(FControls.number(seRegistrationNumber));
        // A failure clears only the session and date fields. edtFreeRegistration is neither set
        // nor cleared by this command, and the password, RNM and INN keep their text.
        if (d.GetFiscalizationParameters() != 0) {
            FControls.setText(edtSessionNumber, {});
            FControls.setText(edtDate, {});
            return;
        }
        FControls.setText(edtNewPasswordTI, QString::number(d.get_NewPasswordTI()));
        // RNM and INN from the driver pass through GetRNM and GetINN before they are shown.
        FControls.setText(edtRNM, GetRNM(d.get_RNM()));
        FControls.setText(edtINN, GetINN(d.get_INN()));
        FControls.setText(edtSessionNumber, QString::number(d.get_SessionNumber()));
        FControls.setText(edtDate, dateText(d.get_Date()));
    });
}

void TfmTaxOfficer::btnGetRangeDatesAndSessionsClick()
{
    runTaxCommand([&](TDriver &d) {
        // No input is sent. On success ShowSessionRange fills the page from the driver; a failure
        // leaves the fields unchanged.
        if (d.GetRangeDatesAndSessions() == 0)
            ShowSessionRange(FControls, d);
    });
}

void TfmTaxOfficer::btnFiscalReportforDatesRangeClick()
{
    runTaxCommand([&](TDriver &d) {
        // The report type is sent as a bool: index 1 ("длинный") gives true and index 0
        // ("короткий") gives false.
        d.put_ReportType(FControls.index(cbReportType) == 1);
        // Each picked date is sent as a TDateTime built from the date alone.
        d.put_FirstSessionDate(TDateTime::fromDate(FControls.date(dtpFirstSessionDate)));
        d.put_LastSessionDate(TDateTime::fromDate(FControls.date(dtpLastSessionDate)));
        if (d.FiscalReportForDatesRange() == 0)
            ShowSessionRange(FControls, d);
    });
}

void TfmTaxOfficer::btnFiscalReportforSessionRangeClick()
{
    runTaxCommand([&](TDriver &d) {
        d.put_ReportType(FControls.index(cbReportType) == 1);
        // The session numbers go to the driver as they are. The spins allow any value from
        // -NoLimit to NoLimit, so the device judges the range.
        d.put_FirstSessionNumber(FControls.number(seFirstSessionNumber));
        d.put_LastSessionNumber(FControls.number(seLastSessionNumber));
        if (d.FiscalReportForSessionRange() == 0)
            ShowSessionRange(FControls, d);
    });
}

void TfmTaxOfficer::btnInterruptFullReportClick()
{
    // Even the interrupt asks for confirmation first, since every command here goes through
    // runTaxCommand.
    runTaxCommand([&](TDriver &d) { d.InterruptFullReport(); });
}

void TfmTaxOfficer::btnOperationalTaxReportClick()
{
    runTaxCommand([&](TDriver &d) { d.PrintOperationalTaxReport(); });
}
