/*
 * Builds the OFD exchange page: a fixed-pitch memo without line wrapping above a grid of buttons,
 * plus a document number field used by the ticket and operator confirmation commands. Most
 * handlers get a TMemoReport from StartReport, which clears the memo and sends each formatted line
 * to it. They then call one driver command, pass its result to Check and write the values. The
 * memo's text can afterwards be printed through the driver or saved to a file.
 */
#include "pages/fiscal_storage/fmuFNOFD.h"

#include "core/BinUtils.h"
#include "core/fiscal_storage/FNFormats.h"
#include "core/fiscal_storage/FNOFDReport.h"
#include "core/fiscal_storage/ServiceManager.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"
#include "toolkit/Guarded.h"
#include "toolkit/PrintPageWidgets.h"

#include <QCoreApplication>
#include <QFont>
#include <QPlainTextEdit>

TfmFNOFD::TfmFNOFD(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNOFD"));
    setWindowTitle(tr("ОФД"));
    BuildControlsOrDefer();
}

void TfmFNOFD::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addRow({.name = Memo, .options = FieldOption::Stretch});
    QPlainTextEdit *memo = FControls.get(Memo);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(FixedPitchFont(13));

    TPageBuilder buttons = page.addLayout(TLayoutKind::Grid);
    buttons.fillRows(3);
    buttons.addButtons({
        {"btnFNGetInfoExchangeStatus", tr("Получить статус инф. обмена"), "FNGetInfoExchangeStatus",
         [this] { btnFNGetInfoExchangeStatusClick(); }},
        {"btnFNGetUnconfirmedDocCount", tr("Запрос кол-ва неподтвержденных ФД"), "FNGetUnconfirmedDocCount",
         [this] { btnFNGetUnconfirmedDocCountClick(); }},
        {"btnFNGetKMServerExchangeStatus", tr("Получить сост. передачи уведомлений"), "FNGetKMServerExchangeStatus",
         [this] { btnFNGetKMServerExchangeStatusClick(); }},
    });
    buttons.addLayout(TLayoutKind::Horizontal)
        .addRow({.name = edtDocumentNumber, .caption = tr("№ФД:"), .hint = "DocumentNumber", .value = QStringLiteral("0")});
    buttons.addButtons({
        {"btnSaveAs", tr("Сохранить..."), nullptr, [this] { btnSaveAsClick(); }},
        {"btnFNGetOFDTicketByDocNumber", tr("Получить квитанцию ОФД по номеру ФД"), "FNGetOFDTicketByDocNumber",
         [this] { btnFNGetOFDTicketByDocNumberClick(); }},
        {"btnFNGetInfoExchangeStatusEx", tr("Получить статус инф. обмена (расш.)"), nullptr,
         [this] { btnFNGetInfoExchangeStatusExClick(); }},
        {"btnPrint", tr("Печать"), nullptr, [this] { btnPrintClick(); }},
        {"btnFNPrintOperatorConfirm", tr("Распечатать подтв. оператора по номеру ФД"), "FNPrintOperatorConfirm",
         [this] { btnFNPrintOperatorConfirmClick(); }},
    });
}

TMemoReport TfmFNOFD::StartReport()
{
    FControls.get(Memo)->clear();
    // The lambda captures the memo pointer itself, so every line the report adds is appended to
    // that widget.
    return TMemoReport(FNMemoWidths, [memo = FControls.get(Memo)](const QString &line) { memo->appendPlainText(line); });
}

void TfmFNOFD::AddRawLines(const QStringList &lines)
{
    for (const QString &line : lines)
        FControls.get(Memo)->appendPlainText(line);
}

void TfmFNOFD::btnFNGetInfoExchangeStatusClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetInfoExchangeStatus());
        AddInfoExchangeStatus(report, ReadInfoExchangeStatus(d));
    });
}

void TfmFNOFD::btnFNGetUnconfirmedDocCountClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetUnconfirmedDocCount());
        report.AddLine(tr("Кол-во неподтвержденных документов"), QString::number(d.get_DocumentCount()));
    });
}

void TfmFNOFD::btnFNGetOFDTicketByDocNumberClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        // The number is read with StrToInt; the same field also feeds
        // btnFNPrintOperatorConfirmClick.
        d.put_DocumentNumber(StrToInt(FControls.text(edtDocumentNumber)));
        Check(d.FNGetOFDTicketByDocNumber());
        report.AddSeparator();
        report.AddRaw(tr("Квитанция"));
        report.AddSeparator();
        report.AddLine(tr("Дата и время"), DateTimeText(DriverDateTime(d)));
        // The sign comes as one character per byte.
        report.AddLine(tr("Фискальный признак ОФД"), StrToHex(d.get_FiscalSignOFD().toLatin1()));
        report.AddLine(tr("Номер ФД"), UnsignedText(d.get_DocumentNumber()));
    });
}

void TfmFNOFD::btnFNPrintOperatorConfirmClick()
{
    runHandler([&](TDriver &d) {
        d.put_DocumentNumber(StrToInt(FControls.text(edtDocumentNumber)));
        d.FNPrintOperatorConfirm();
    });
}

void TfmFNOFD::btnFNGetKMServerExchangeStatusClick()
{
    runHandler([&](TDriver &d) {
        // Clears the memo directly instead of using StartReport, since these lines go in
        // unformatted through AddRawLines.
        FControls.get(Memo)->clear();
        Check(d.FNGetKMServerExchangeStatus());
        AddRawLines(KMServerExchangeLines(ReadKMServerExchangeStatus(d)));
    });
}

void TfmFNOFD::btnFNGetInfoExchangeStatusExClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        // Lets the cleared memo repaint before updates are switched off for the long report.
        QCoreApplication::processEvents();
        FControls.get(Memo)->setUpdatesEnabled(false);
        // Restores memo updates whenever the lambda is left: by the early return, by an exception
        // or at the end.
        struct UpdatesBack
        {
            QPlainTextEdit *memo;
            ~UpdatesBack() { memo->setUpdatesEnabled(true); }
        } updatesBack{FControls.get(Memo)};
        Check(d.FNGetInfoExchangeStatus());
        AddInfoExchangeStatus(report, ReadInfoExchangeStatus(d));
        // When CapRavelle is true only the basic status is shown and the exchange tables are
        // skipped.
        if (d.CapRavelle())
            return;
        AddOFDExchangeTables(report, d, ServiceQuery());
    });
}

void TfmFNOFD::btnPrintClick()
{
    runHandler([&](TDriver &d) {
        // Prints the memo's current text; the result of FinishDocument goes to Check.
        d.PrintText(FControls.get(Memo)->toPlainText(), 5);
        Check(d.FinishDocument());
    });
}

void TfmFNOFD::btnSaveAsClick()
{
    // Uses runGuarded rather than runHandler because only the memo and a file are involved, not
    // the driver.
    runGuarded([this] { SaveMemoToFile(FControls.get(Memo), this); }, this);
}
