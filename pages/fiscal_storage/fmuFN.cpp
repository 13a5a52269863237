/*
 * Builds the fiscal-storage status page: three columns of buttons, each running one driver query
 * or command, above a read-only fixed-pitch memo that shows the answers as report lines. Most
 * handlers run inside runHandler. They clear the memo through StartReport, check the driver result
 * with Check, then read the driver's properties into TMemoReport lines. Commands without an answer
 * go through RunCommand, which only clears the memo and checks the result. The memo text can be
 * saved to a text file, which needs no driver.
 */
#include "pages/fiscal_storage/fmuFN.h"

#include "core/FileUtils.h"
#include "core/fiscal_storage/FNReports.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"
#include "toolkit/Guarded.h"
#include "toolkit/Prompts.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>

TfmFN::TfmFN(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFN"));
    setWindowTitle(tr("Состояние ФН"));
    BuildControlsOrDefer();
}

void TfmFN::BuildControls()
{
    // The vertical page holds a grid of three button columns, the memo below it, and a bottom row
    // with the save button.
    TPageBuilder page(this, TLayoutKind::Vertical);

    TPageBuilder columns = page.addLayout(TLayoutKind::Grid);
    // Each button entry is the object name, the caption, the hint that names the driver call, and
    // the click handler.
    columns.addButtons({
        {"btnFNGetStatus", tr("Запрос статуса ФН"), "FNGetStatus", [this] { btnFNGetStatusClick(); }},
        {"btnFNGetSerial", tr("Запрос номера ФН"), "FNGetSerial", [this] { btnFNGetSerialClick(); }},
        {"btnFNGetExpirationTime", tr("Запрос срока действ. ФН"), "FNGetExpirationTime",
         [this] { btnFNGetExpirationTimeClick(); }},
        {"btnFNGetVersion", tr("Запрос версии ФН"), "FNGetVersion", [this] { btnFNGetVersionClick(); }},
        {"btnFNGetImplementation", tr("Запрос исполнения ФН"), "FNGetImplementation",
         [this] { btnFNGetImplementationClick(); }},
        {"btnFNGetDocumentSize", tr("Запрос размера док-та в ФН"), "FNGetDocumentSize",
         [this] { btnFNGetDocumentSizeClick(); }},
        {"btnFNGetOSUSupportStatus", tr("Запрос статуса поддержки ОСУ"), "FNGetOSUSupportStatus",
         [this] { btnFNGetOSUSupportStatusClick(); }},
        {"btnFNGetFreeMemoryResource", tr("Запр. ресурса своб. памяти ФН"), "FNGetFreeMemoryResource",
         [this] { btnFNGetFreeMemoryResourceClick(); }},
        {"btnFNCountersSync", tr("Синхр регистры со счетч. ФН"), "FNCountersSync", [this] { btnFNCountersSyncClick(); }},
    });
    // Starts the second button column; the buttons that follow stack under each other in column 1.
    columns.moveToColumn(1);
    columns.addButtons({
        {"btnFNBeginOpenSessioin", tr("Начать откр. смены в ФН"), "FNBeginOpenSession",
         [this] { btnFNBeginOpenSessionClick(); }},
        {"btnFNOpenSession", tr("Открыть смену в ФН"), "FNOpenSession", [this] { btnFNOpenSessionClick(); }},
        {"btnFNBeginCloseSession", tr("Начать закр. смены в ФН"), "FNBeginCloseSession",
         [this] { btnFNBeginCloseSessionClick(); }},
        {"btnFNCloseSession", tr("Закрыть смену в ФН"), "FNCloseSession", [this] { btnFNCloseSessionClick(); }},
        {"btnBeginCalculationStateReport", tr("Начать отчет о сост. расчетов"), "FNBeginCalculationStateReport",
         [this] { btnBeginCalculationStateReportClick(); }},
        {"btnBuildCalculationStateReport", tr("Сформ. отчет о сост. расчетов"), "FNBuildCalculationStateReport",
         [this] { btnBuildCalculationStateReportClick(); }},
    });
    // The separator and number box sit under the session buttons, so FNResetState reads its
    // request code from the box just above it.
    columns.addSeparator();
    // The number boxes take digits and "." only, as typed; the text is converted when it is used.
    columns.addLayout(TLayoutKind::Horizontal)
        .addRow({.name = edtRequestType, .caption = tr("Код запроса:"), .hint = "RequestType", .value = QStringLiteral("0"),
                 .options = FieldOption::NumberKeys});
    columns.addButtons(
        {{"btnFNResetState", tr("Сбросить состояние ФН"), "FNResetState", [this] { btnFNResetStateClick(); }}});
    columns.moveToColumn(2);
    columns.addButtons({
        {"btnFNCancelDocument", tr("Отменить документ в ФН"), "FNCancelDocument", [this] { btnFNCancelDocumentClick(); }},
        {"btnFNGetCurrentSessionParams", tr("Параметры текущей смены"), "FNGetCurrentSessionParams",
         [this] { btnFNGetCurrentSessionParamsClick(); }},
        {"btnFNBeginCloseFiscalMode", tr("Начать закр. фиск. режима"), "FNBeginCloseFiscalMode",
         [this] { btnFNBeginCloseFiscalModeClick(); }},
        {"btnFNCloseFiscalMode", tr("Закрыть фиск. режим"), "FNCloseFiscalMode", [this] { btnFNCloseFiscalModeClick(); }},
    });
    columns.addSeparator();
    columns.addLayout(TLayoutKind::Horizontal)
        .addRow({.name = edtDocumentNumber, .caption = tr("№ документа:"), .hint = "DocumentNumber",
                 .value = QStringLiteral("0"), .options = FieldOption::NumberKeys});
    columns.addButtons({
        {"btnFNFindDocument", tr("Найти фиск. документ"), "FNFindDocument", [this] { btnFNFindDocumentClick(); }},
        {"btnFNReadFiscalBarcode", tr("Прочитать QR чека"), "FNReadFiscalBarcode", [this] { btnFNReadFiscalBarcodeClick(); }},
        {btnFNUpdateOKPKeys, tr("Обновление ключей ОКП"), nullptr, [this] { btnFNUpdateOKPKeysClick(); }},
    });
    // The one hint that is not a driver name is translated.
    FControls.get(btnFNUpdateOKPKeys)->setToolTip(tr("Требуется прошивка 13.02.23 и новее"));
    columns.addStretch();
    // Columns 0 to 2 hold buttons; giving the empty column 3 the stretch takes up the spare width,
    // so the button columns keep their natural width.
    columns.setColumnStretch(3, 1);

    // Stretch lets the memo take the height the button grid leaves; ReadOnly keeps the user from
    // editing the answers.
    page.addRow({.name = Memo, .options = FieldOption::ReadOnly | FieldOption::Stretch});
    QPlainTextEdit *memo = FControls.get(Memo);
    // No wrapping and a fixed-pitch font keep the padded names of the report lines in aligned
    // columns.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(FixedPitchFont(11));

    TPageBuilder bottom = page.addLayout(TLayoutKind::Horizontal);
    bottom.addStretch();
    bottom.addButtons({{"btnSaveAs", tr("Сохранить..."), nullptr, [this] { btnSaveAsClick(); }}});
}

void TfmFN::ClearMemo()
{
    FControls.get(Memo)->clear();
}

TMemoReport TfmFN::Report()
{
    // The sink looks up the memo once, when the report is made, and turns CR LF breaks inside a
    // line into plain LF before appending each line as its own paragraph.
    return TMemoReport(FNMemoWidths, [memo = FControls.get(Memo)](const QString &line) {
        memo->appendPlainText(QString(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
}

TMemoReport TfmFN::StartReport()
{
    // The memo is cleared before the driver call, so a failed call leaves it empty rather than
    // showing the previous answer.
    ClearMemo();
    return Report();
}

// The operation is any TDriver member taking no arguments and returning a result code; for
// example, FNCancelDocument is passed as &TDriver::FNCancelDocument.
void TfmFN::RunCommand(int32_t (TDriver::*operation)())
{
    runHandler([&](TDriver &d) {
        ClearMemo();
        Check((d.*operation)());
    });
}

void TfmFN::btnFNGetStatusClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetStatus());
        // The status is read from the driver's properties only after Check has passed, so a failed
        // query writes no lines.
        AddFNStatusReport(report, ReadFNStatus(d));
    });
}

void TfmFN::btnFNGetSerialClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetSerial());
        report.AddLine(tr("Номер ФН"), d.get_SerialNumber());
    });
}

void TfmFN::btnFNGetExpirationTimeClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetExpirationTime());
        // Only the date part is kept and set to midnight, so DateTimeText drops the time and shows
        // the date alone.
        report.AddLine(tr("Срок действия ФН"), DateTimeText(QDateTime(d.get_Date().date(), QTime(0, 0))));
        report.AddLine(tr("Кол-во оставшихся отчетов о перерегистрации"), d.get_FreeRegistration());
        report.AddLine(tr("Выполнено отчетов о перерегистрации"), d.get_RegistrationNumber());
    });
}

void TfmFN::btnFNGetVersionClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetVersion());
        report.AddLine(tr("Версия ПО ФН"), d.get_FNSoftVersion());
        const int32_t type = d.get_FNSoftType();
        // Shows the type as hex and then as text; a type of 1 gives "01h, " followed by
        // FNVersionTypeToStr(1).
        report.AddLine(tr("Тип ПО ФН"), HexByteText(static_cast<uint32_t>(type)) + QStringLiteral(", ") + FNVersionTypeToStr(type));
    });
}

void TfmFN::btnFNGetImplementationClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        // This handler and the next three test the result code instead of calling Check; on a
        // non-zero code they write nothing and leave the memo cleared.
        d.FNGetImplementation();
        if (d.get_ResultCode() == 0)
            report.AddLine(tr("Исполнение ФН:"), d.get_FNImplementation());
    });
}

void TfmFN::btnFNGetDocumentSizeClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        d.FNGetDocumentSize();
        if (d.get_ResultCode() != 0)
            return;
        report.AddLine(tr("Размер текущего документа для ОФД, байт"), d.get_DocumentSize());
        report.AddLine(tr("Размер текущего уведомления о реализации маркированных товаров для ОИСМ, байт"),
                       d.get_NotificationSize());
    });
}

void TfmFN::btnFNGetOSUSupportStatusClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        d.FNGetOSUSupportStatus();
        if (d.get_ResultCode() == 0)
            report.AddLine(tr("Статус поддержки ОСУ:"), OSUSupportStatusToStr(d.get_FNOSUSupportStatus()));
    });
}

void TfmFN::btnFNGetFreeMemoryResourceClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        d.FNGetFreeMemoryResource();
        if (d.get_ResultCode() != 0)
            return;
        // The three values are passed in the order 5-year resource, 30-day resource, marking fill
        // percentage.
        AddFreeMemoryReport(report, {d.get_FN5YearResource(), d.get_FN30DayResource(), d.get_FNMarkingFillPercentage()});
    });
}

// Unlike the other commands, the result is not passed to Check.
void TfmFN::btnFNCountersSyncClick()
{
    // The result is shown by the status line only; the memo stays as it is.
    runHandler([](TDriver &d) { d.FNCountersSync(); });
}

void TfmFN::btnFNBeginOpenSessionClick()
{
    RunCommand(&TDriver::FNBeginOpenSession);
}

void TfmFN::btnFNOpenSessionClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        // Both calls are checked in turn, so if OpenSession fails the ECR status is not read; the
        // short status fills the key-update result code and status shown below.
        Check(d.OpenSession());
        Check(d.GetShortECRStatus());
        report.AddRaw(tr("Состояние обновления ключей:"));
        report.AddRaw(UpdateKeysResultText(d.get_UpdateKeysResultCode(), d.get_UpdateKeysStatus()));
    });
}

void TfmFN::btnFNBeginCloseSessionClick()
{
    RunCommand(&TDriver::FNBeginCloseSession);
}

void TfmFN::btnFNCloseSessionClick()
{
    // The close-session button runs the driver's PrintReportWithCleaning.
    RunCommand(&TDriver::PrintReportWithCleaning);
}

void TfmFN::btnBeginCalculationStateReportClick()
{
    RunCommand(&TDriver::FNBeginCalculationStateReport);
}

void TfmFN::btnBuildCalculationStateReportClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNBuildCalculationStateReport());
        // The driver returns these values as signed 32-bit integers; UnsignedText shows them
        // without a sign, so large document numbers and fiscal signs do not appear negative.
        report.AddLine(tr("Номер ФД"), UnsignedText(d.get_DocumentNumber()));
        report.AddLine(tr("Фискальный признак"), UnsignedText(d.get_FiscalSign()));
        report.AddLine(tr("Кол-во неподтвержденных документов"), UnsignedText(d.get_DocumentCount()));
        // The date comes from get_Date and the clock time from get_Time, joined into one value
        // before formatting.
        report.AddLine(tr("Дата первого неподтвержденного документа"),
                       DateTimeText(JoinDateTime(d.get_Date().toDateTime(), d.get_Time().toDateTime())));
    });
}

void TfmFN::btnFNResetStateClick()
{
    runHandler([&](TDriver &d) {
        ClearMemo();
        // StrToInt raises EConvertError on text such as "1.5", which the number box accepts as
        // typed, so FNResetState is not sent; the memo has already been cleared.
        d.put_RequestType(StrToInt(FControls.text(edtRequestType)));
        Check(d.FNResetState());
    });
}

void TfmFN::btnFNCancelDocumentClick()
{
    RunCommand(&TDriver::FNCancelDocument);
}

void TfmFN::btnFNGetCurrentSessionParamsClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetCurrentSessionParams());
        report.AddLine(tr("Номер смены"), d.get_SessionNumber());
        report.AddLine(tr("Состояние смены"), d.get_FNSessionState());
        report.AddLine(tr("Номер чека"), d.get_ReceiptNumber());
    });
}

void TfmFN::btnFNBeginCloseFiscalModeClick()
{
    RunCommand(&TDriver::FNBeginCloseFiscalMode);
}

void TfmFN::btnFNCloseFiscalModeClick()
{
    // Warns with OK/Cancel before the irreversible command; when it is not confirmed, the function
    // returns before the driver is touched.
    const bool confirmed = PromptQuestion(
        this, {.title = tr("Закрытие фискального режима?"),
               .text = tr("Вы уверены, что хотите произвести закрытие фискального режима?") + QStringLiteral("\r\n")
                   + tr("Данное действие необратимо."),
               .okCancel = true,
               .warning = true,
               .negativeIsDefault = false});
    if (!confirmed)
        return;
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNCloseFiscalMode());
        report.AddLine(tr("Номер ФД"), UnsignedText(d.get_DocumentNumber()));
        report.AddLine(tr("Фискальный признак"), UnsignedText(d.get_FiscalSign()));
    });
}

void TfmFN::btnFNFindDocumentClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        // The number is read from the box before the search; text that is not a whole integer
        // raises before FNFindDocument is called.
        d.put_DocumentNumber(StrToInt(FControls.text(edtDocumentNumber)));
        Check(d.FNFindDocument());
        AddFNDocumentReport(report, ReadFNDocument(d));
    });
}

void TfmFN::btnFNReadFiscalBarcodeClick()
{
    runHandler([&](TDriver &d) {
        ClearMemo();
        d.put_DocumentNumber(StrToInt(FControls.text(edtDocumentNumber)));
        Check(d.FNReadFiscalBarcode());
        // The barcode replaces the whole memo text rather than going in as report lines.
        FControls.setText(Memo, d.get_BarCode());
    });
}

void TfmFN::btnFNUpdateOKPKeysClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        QByteArray answer;
        // Sends the raw command bytes directly and checks the result before the answer bytes are
        // turned into lines.
        Check(d.SendCommand(OKPKeysUpdateCommandBytes(), answer));
        for (const QString &line : OKPKeysAnswerLines(answer))
            report.AddRaw(line);
    });
}

void TfmFN::btnSaveAsClick()
{
    // Uses runGuarded rather than runHandler because it needs no driver; SaveMemoLines raises
    // Exception when the file cannot be written.
    runGuarded(
        [this] {
            const QString fileName = PromptSaveFile(this, {.title = tr("Сохранить..."),
                                                           .filter = QStringLiteral("*.txt;;*.*"),
                                                           .defaultSuffix = QStringLiteral("txt")})
                                         .fileName;
            // With an empty file name nothing is written; the memo is split on LF, and
            // SaveMemoLines writes the lines back with CR LF ends.
            if (!fileName.isEmpty())
                SaveMemoLines(fileName, FControls.text(Memo).split(QLatin1Char('\n')));
        },
        this);
}
