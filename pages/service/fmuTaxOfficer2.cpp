/*
 * Builds the second tax-inspector page and runs its three EKLZ requests through the driver. Every
 * button goes through runTaxCommand, which asks ConfirmNI before handing its body to runHandler.
 * Each body writes its inputs into the driver properties and calls one request. On a zero result
 * it copies the driver's output properties into the read-only edits; otherwise ClearPage blanks
 * them. The two short reports share ReadReport, which passes the driver to ShowSessionRange and
 * then fills the four sums.
 */
#include "pages/service/fmuTaxOfficer2.h"

#include "driver/TDateTime.h"
#include "driver/untDriver.h"
#include "pages/service/TaxPasswordConfirmation.h"
#include "pages/service/TaxSessionRange.h"

#include <QLocale>

TfmTaxOfficer2::TfmTaxOfficer2(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmTaxOfficer2"));
    setWindowTitle(tr("НИ 2"));
    BuildControlsOrDefer();
}

void TfmTaxOfficer2::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder fields = page.addLayout(TLayoutKind::Form);
    // The output edits carry both flags and are filled only from driver results below; the input
    // rows above keep their default options.
    const unsigned readOnly = FieldOption::ReadOnly | FieldOption::NotPersisted;
    fields.addRows({
        {.name = dtpFirstSessionDate, .caption = tr("Начальная дата:"), .hint = "FirstSessionDate",
         .value = QDate::currentDate(), .options = FieldOption::CalendarPopup},
        {.name = dtpLastSessionDate, .caption = tr("Конечная дата:"), .hint = "LastSessionDate",
         .value = QDate::currentDate(), .options = FieldOption::CalendarPopup},
        {.name = seFirstSessionNumber, .caption = tr("Начальная смена:"), .hint = "FirstSessionNumber",
         .value = 1, .minimum = -NoLimit, .maximum = NoLimit},
        {.name = seLastSessionNumber, .caption = tr("Конечная смена:"), .hint = "LastSessionNumber",
         .value = 1, .minimum = -NoLimit, .maximum = NoLimit},
        {.name = seRegistrationNumber, .caption = tr("№ активизации:"), .hint = "RegistrationNumber",
         .value = 1, .minimum = -NoLimit, .maximum = NoLimit},
    });
    fields.addSeparator();
    fields.addRows({
        {.name = edtSumm1, .caption = tr("Продажа:"), .hint = "Summ1", .options = readOnly},
        {.name = edtSumm2, .caption = tr("Покупка:"), .hint = "Summ2", .options = readOnly},
        {.name = edtSumm3, .caption = tr("Возврат продаж:"), .hint = "Summ3", .options = readOnly},
        {.name = edtSumm4, .caption = tr("Возврат покупок:"), .hint = "Summ4", .options = readOnly},
        {.name = edtSessionNumber, .caption = tr("Номер смены:"), .hint = "SessionNumber", .options = readOnly},
        {.name = edtECRDate, .caption = tr("Дата:"), .hint = "Date", .options = readOnly},
        {.name = edtEKLZNumber, .caption = tr("Регистр. номер:"), .hint = "EKLZNumber", .options = readOnly},
    });
    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnGetShortReportInDatesRange", tr("Запрос короткого отчета по диапазону дат"), "GetShortReportInDatesRange",
         [this] { btnGetShortReportInDatesRangeClick(); }},
        {"btnGetShortReportInSessionRange", tr("Запрос короткого отчета по диапазону смен"), "GetShortReportInSessionRange",
         [this] { btnGetShortReportInSessionRangeClick(); }},
        {"btnReadEKLZActivizationParams", tr("Чтение параметров активизации ЭКЛЗ"), "ReadEKLZActivizationParams",
         [this] { btnReadEKLZActivizationParamsClick(); }},
    });
    page.addStretch();
}

void TfmTaxOfficer2::runTaxCommand(const std::function<void(TDriver &d)> &body)
{
    // A refusal returns before runHandler, so no property is written and no request reaches the
    // driver.
    if (ConfirmNI(this, false))
        runHandler(body);
}

void TfmTaxOfficer2::ClearPage()
{
    // All seven result edits are blanked, including the activation fields, whichever request
    // failed, so no reading from an earlier request is left beside a failed one.
    for (const TEditId result : {edtSumm1, edtSumm2, edtSumm3, edtSumm4, edtSessionNumber, edtECRDate, edtEKLZNumber})
        FControls.setText(result, {});
}

void TfmTaxOfficer2::ReadReport(TDriver &d)
{
    // The session range is shown first, then the four sums, each formatted by the driver's
    // AmountToStr from the properties the last request filled.
    ShowSessionRange(FControls, d);
    FControls.setText(edtSumm1, d.AmountToStr(d.get_Summ1()));
    FControls.setText(edtSumm2, d.AmountToStr(d.get_Summ2()));
    FControls.setText(edtSumm3, d.AmountToStr(d.get_Summ3()));
    FControls.setText(edtSumm4, d.AmountToStr(d.get_Summ4()));
}

void TfmTaxOfficer2::btnGetShortReportInSessionRangeClick()
{
    runTaxCommand([&](TDriver &d) {
        d.put_FirstSessionNumber(FControls.number(seFirstSessionNumber));
        d.put_LastSessionNumber(FControls.number(seLastSessionNumber));
        // Only a zero result counts as success. Any other value clears the page, so the edits
        // never show numbers from a previous request as if they came from this one.
        if (d.GetShortReportInSessionRange() == 0)
            ReadReport(d);
        else
            ClearPage();
    });
}

void TfmTaxOfficer2::btnGetShortReportInDatesRangeClick()
{
    runTaxCommand([&](TDriver &d) {
        // Only the calendar date is taken from each picker; TDateTime::fromDate turns it into the
        // driver's date type.
        d.put_FirstSessionDate(TDateTime::fromDate(FControls.date(dtpFirstSessionDate)));
        d.put_LastSessionDate(TDateTime::fromDate(FControls.date(dtpLastSessionDate)));
        if (d.GetShortReportInDatesRange() == 0)
            ReadReport(d);
        else
            ClearPage();
    });
}

void TfmTaxOfficer2::btnReadEKLZActivizationParamsClick()
{
    runTaxCommand([&](TDriver &d) {
        d.put_RegistrationNumber(FControls.number(seRegistrationNumber));
        // On failure the page is cleared and the activation fields are not read.
        if (d.ReadEKLZActivizationParams() != 0) {
            ClearPage();
            return;
        }
        // Only the date part of get_Date is shown, in the user's locale short format.
        FControls.setText(edtECRDate, QLocale().toString(d.get_Date().date(), QLocale::ShortFormat));
        FControls.setText(edtSessionNumber, QString::number(d.get_SessionNumber()));
        FControls.setText(edtEKLZNumber, d.get_EKLZNumber());
    });
}
