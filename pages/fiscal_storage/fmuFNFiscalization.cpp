/*
 * Builds a registration page for a fiscal storage with three parts: a grid of registration fields,
 * a column of driver commands and a read-only memo for reports. Check boxes drive the tax,
 * work-mode and extended-mode codes, each box standing for one bit. Clicking a box recomputes its
 * code edit from all boxes in its group, and results read back from the device set the boxes and
 * edits the other way. Building a report reads the fields into a TRegistrationInput, asks about
 * OSU support when an OSU-dependent mode is checked, checks the INN length, then hands the input
 * to a report builder with a freshly cleared memo report. UpdateForm keeps the automat number and
 * the INN length in step with the chosen modes and INN type.
 */
#include "pages/fiscal_storage/fmuFNFiscalization.h"

#include "core/BinUtils.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuReasonCodes.h"
#include "toolkit/Guarded.h"
#include "toolkit/Prompts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <span>

namespace {

// ORs one bit per checked box; for example, tax boxes for bits 0 and 4 checked give 1 | 16 = 17.
// Bits that have no box are always 0 here.
uint32_t boxesValue(const TPageControls &controls, std::span<const TfmFNFiscalization::TCodeBox> specs)
{
    uint32_t value = 0;
    for (const TfmFNFiscalization::TCodeBox &spec : specs)
        if (controls.isChecked(spec.Box))
            value |= 1u << spec.Bit;
    return value;
}

// Sets the boxes from the value without their click handlers; true when any box changed.
bool setBoxes(const TPageControls &controls, std::span<const TfmFNFiscalization::TCodeBox> specs, uint32_t value)
{
    bool changed = false;
    for (const TfmFNFiscalization::TCodeBox &spec : specs) {
        auto *box = controls.get(spec.Box);
        // Blocking signals keeps setChecked from running TaxSystemClick or WorkModeClick once per
        // box while a device answer is restored.
        const QSignalBlocker blocker(box);
        const bool checked = TestBit(value, spec.Bit);
        // Compared before setting, so the result tells whether any box actually flipped;
        // ShowFiscalizationResult uses this to decide whether UpdateForm must run.
        changed = changed || box->isChecked() != checked;
        box->setChecked(checked);
    }
    return changed;
}

// The boxes of one code, two a row under the control column of the fields grid; restoring a box from the
// settings rebuilds its code as a click does.
void addCodeBoxes(TPageBuilder &fields, std::span<const TfmFNFiscalization::TCodeBox> specs, const std::function<void()> &onToggle)
{
    // The boxes sit in a nested grid that spans into the extra column, two per row, so the five
    // tax boxes take three rows.
    fields.spanNext(1, 2);
    TPageBuilder boxes = fields.addLayout(TLayoutKind::Grid);
    boxes.fillRows(2);
    // Captions are translated here under the TfmFNFiscalization context that QT_TRANSLATE_NOOP
    // marks them with in the header.
    for (const TfmFNFiscalization::TCodeBox &spec : specs)
        boxes.addRow({.name = spec.Box, .caption = QCoreApplication::translate("TfmFNFiscalization", spec.Caption),
                      .onChange = onToggle});
}

} // namespace

TfmFNFiscalization::TfmFNFiscalization(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNFiscalization"));
    setWindowTitle(tr("Фискализация ФН"));
    BuildControlsOrDefer();
}

// Fields are added in grid order, so each group of code boxes sits right under the code edit it
// feeds. UpdateForm runs at the end so the automat field and INN length match the initial boxes
// and INN type.
void TfmFNFiscalization::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder top = page.addLayout(TLayoutKind::Horizontal);

    // The fields: label and control per row; the boxes and the note span the control and extra columns.
    TPageBuilder fields = top.addLayout(TLayoutKind::Grid);
    // The report types' long names take the extra column too, so the reason codes' button does not widen the page.
    fields.spanNext(0, 3);
    // btnFNBeginFiscalizationClick sends this combo's index as ReportTypeInt.
    fields.addRow({.name = cbReportTypeInt, .caption = tr("Тип отчета:"), .hint = "ReportTypeInt",
                   .items = {tr("Отчет о регистрации ККТ"), tr("Отчет об изменении параметров регистрации ККТ в связи с заменой ФН"),
                             tr("Отчет об изменении параметров регистрации ККТ без замены ФН")}});
    // Changing the INN type reruns UpdateForm, which sets the INN edit's maximum length. The
    // time-zone combo starts with no selection (-1), and its onChange shows the chosen zone's hint
    // as the tooltip.
    fields.addRows({
        {.name = edtINN, .caption = tr("ИНН:"), .hint = "INN", .value = QStringLiteral("123456789012"),
         .options = FieldOption::NumberKeys},
        {.name = cbINNType, .caption = tr("Тип ИНН:"),
         .items = {tr("ИП (12 цифр)"), tr("ЮР. лицо (10 цифр)")}, .onChange = [this] { UpdateForm(); }},
        {.name = edtKKTRegistrationNumber, .caption = tr("РНМ ККТ:"), .hint = "KKTRegistrationNumber"},
        {.name = cbTimeZone, .caption = tr("Час. зона расчета:"), .value = -1,
         .items = TimeZoneCaptions(),
         .onChange = [this] { FControls.get(cbTimeZone)->setToolTip(TimeZoneHint(FControls.index(cbTimeZone))); }},
        {.name = edtTaxType, .caption = tr("Код налогообложения:"), .hint = "TaxType", .value = QStringLiteral("0"),
         .options = FieldOption::ReadOnly | FieldOption::NumberKeys},
    });
    addCodeBoxes(fields, TaxBoxes, [this] { TaxSystemClick(); });
    fields.addRow({.name = edtWorkMode, .caption = tr("Режим работы:"), .hint = "WorkMode", .value = QStringLiteral("0"),
                   .options = FieldOption::ReadOnly | FieldOption::NumberKeys});
    // Work-mode and extended-mode boxes share WorkModeClick, which recomputes both code edits.
    addCodeBoxes(fields, WorkModeBoxes, [this] { WorkModeClick(); });
    fields.addRows({
        {.name = edtAutomatNumber, .caption = tr("Номер автомата:")},
        {.name = edtWorkModeEx, .caption = tr("Расш. режим работы:"), .hint = "WorkMode", .value = QStringLiteral("0"),
         .options = FieldOption::ReadOnly | FieldOption::NumberKeys},
    });
    addCodeBoxes(fields, WorkModeExBoxes, [this] { WorkModeClick(); });
    fields.spanNext(1, 2);
    // The note refers to the three captions marked '*' in the header's box tables, which are
    // exactly the entries in OSUModeBoxes.
    fields.addRow({.kind = TFieldKind::Label, .value = tr("* Требуется ФФД 1.2 и ФН с поддержкой ОСУ")});
    // Input passes the reason combo's index as it stands, so item "1. Замена ФН" is sent as 0.
    fields.addRows({
        {.name = cbReasonCode, .caption = tr("Код причины перерегистрации:"),
         .hint = "RegistrationReasonCode", .value = 1,
         .items = {tr("1. Замена ФН"), tr("2. Замена ОФД"), tr("3. Изменение реквизитов"), tr("4. Изменение настроек ККТ")}},
        {.name = edtReasonCodeEx, .caption = tr("Коды причин изм. сведений о ККТ (ФФД 1.2):"), .value = QStringLiteral("0")},
    });
    // The button goes beside the reason codes.
    fields.moveToColumn(2, fields.row() - 1);
    fields.addButtons({{"btn1", QStringLiteral("..."), nullptr, [this] { btn1Click(); }}});
    top.setStretch(fields, 1);

    // The popup list is widened to the longest report-type caption plus 10 pixels, so its long
    // names fit in the open list.
    auto *reportType = FControls.get(cbReportTypeInt);
    int widest = 0;
    for (int i = 0; i < reportType->count(); ++i)
        widest = std::max(widest, reportType->fontMetrics().horizontalAdvance(reportType->itemText(i)));
    reportType->view()->setMinimumWidth(widest + 10);
    FControls.get(cbTimeZone)->setToolTip(tr("Часовая зона места (адреса) расчетов"));
    // The read-only code edits get the button background, the same role UpdateForm gives the
    // automat number edit when it is disabled.
    for (TEditId code : {edtTaxType, edtWorkMode, edtWorkModeEx})
        FControls.get(code)->setBackgroundRole(QPalette::Button);
    for (TCheckId box : OSUModeBoxes)
        FControls.get(box)->setToolTip(tr("Требуется ФФД 1.2 и ФН с поддержкой ОСУ"));

    TPageBuilder commands = top.addLayout(TLayoutKind::Vertical);
    commands.addButtons({
        {"btnFNBeginFiscalization", tr("Начать отчет о регистрации ККТ"), "FNBeginRegistrationReport",
         [this] { btnFNBeginFiscalizationClick(); }},
        {"btnFNFiscalization", tr("Сформировать отчет о регистрации ККТ"), "FNBuildRegistrationReport",
         [this] { btnFNFiscalizationClick(); }},
        {"btnFNBuildReregistrationReport", tr("Сформ. отчет о перерегистрации ККТ"), "FNBuildReregistrationReport",
         [this] { btnFNBuildReregistrationReportClick(); }},
        {"btnFNGetFiscalizationResult", tr("Запрос итогов фискализации"), "FNGetFiscalizationResult",
         [this] { btnFNGetFiscalizationResultClick(); }},
    });
    commands.addRow({.name = edtRegistrationNumber, .caption = tr("Номер фискализации:"), .hint = "KKTRegistrationNumber",
                     .value = QStringLiteral("1")});
    commands.addButtons({
        {"btnFNGetFiscalizationResultByNumber", tr("Запрос итогов фискализ. по номеру"), "FNGetFiscalizationResultByNumber",
         [this] { btnFNGetFiscalizationResultByNumberClick(); }},
        {"btnReadRegistrationDoc", tr("Запрос документа о регистрации"), "FNRequestRegistrationTLV",
         [this] { btnReadRegistrationDocClick(); }},
    });
    commands.addRow({.name = edtTagNumber, .caption = tr("Номер тега:"), .hint = "TagNumber", .value = QStringLiteral("0")});
    commands.addButtons({{"btnReadRegistrationTag", tr("Запрос тега документа о регистрации"),
                                     "FNRequestRegistrationTLV", [this] { btnReadRegistrationTagClick(); }}});
    commands.addStretch();

    page.addRow({.name = Memo, .options = FieldOption::ReadOnly | FieldOption::Stretch});
    QPlainTextEdit *memo = FControls.get(Memo);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(FixedPitchFont(11));
    UpdateForm();
}

// Reapplies UpdateForm, which also clears the time-zone choice.
void TfmFNFiscalization::FormShow()
{
    UpdateForm();
}

// Every call clears the time-zone choice, including calls from WorkModeClick, the INN type change
// and FormShow. The automat number edit is usable only while the automatic-mode box (bit 2 of the
// work mode) is checked. The INN length follows the INN type, and no selection counts as the first
// type.
void TfmFNFiscalization::UpdateForm()
{
    {
        // The hint stays as it was.
        auto *timeZone = FControls.get(cbTimeZone);
        const QSignalBlocker blocker(timeZone);
        timeZone->setCurrentIndex(-1);
    }
    const bool automatic = FControls.isChecked(chbWorkMode2);
    auto *automatNumber = FControls.get(edtAutomatNumber);
    automatNumber->setEnabled(automatic);
    automatNumber->setBackgroundRole(automatic ? QPalette::Base : QPalette::Button);
    FControls.get(edtINN)->setMaxLength(
        INNMaxLength(static_cast<TINNType>(std::max(0, FControls.index(cbINNType)))));
}

// Rebuilds the tax code from the boxes alone, so a bit without a box (bit 3) that
// ShowFiscalizationResult put in the edit is dropped on the next click.
void TfmFNFiscalization::TaxSystemClick()
{
    FControls.setText(edtTaxType, QString::number(boxesValue(FControls, TaxBoxes)));
}

// Both mode edits are rebuilt because their boxes share this handler; UpdateForm then reacts to
// any change of the automatic-mode box.
void TfmFNFiscalization::WorkModeClick()
{
    FControls.setText(edtWorkMode, QString::number(boxesValue(FControls, WorkModeBoxes)));
    FControls.setText(edtWorkModeEx, QString::number(boxesValue(FControls, WorkModeExBoxes)));
    UpdateForm();
}

// Each report appends lines to the memo through the captured widget pointer without clearing it
// first.
TMemoReport TfmFNFiscalization::Report()
{
    return TMemoReport(FNMemoWidths,
                       [memo = FControls.get(Memo)](const QString &line) { memo->appendPlainText(line); });
}

// Used when a report replaces the memo's contents; ShowFiscalizationResult calls Report instead,
// after its callers have cleared the memo.
TMemoReport TfmFNFiscalization::StartReport()
{
    FControls.setText(Memo, {});
    return Report();
}

// Tax and work-mode codes come from the edit text, so bits from a device answer that have no box
// are kept. The extended mode is recomputed from its boxes, whose eight bits fit uint8_t. Combo
// indices go out as they stand, -1 when no time zone is chosen.
TRegistrationInput TfmFNFiscalization::Input() const
{
    TRegistrationInput input;
    input.INNType = static_cast<TINNType>(std::max(0, FControls.index(cbINNType)));
    input.INN = FControls.text(edtINN);
    input.KKTRegistrationNumber = FControls.text(edtKKTRegistrationNumber);
    input.TaxType = FControls.text(edtTaxType);
    input.WorkMode = FControls.text(edtWorkMode);
    input.AutomaticMode = FControls.isChecked(chbWorkMode2);
    input.AutomatNumber = FControls.text(edtAutomatNumber);
    input.WorkModeEx = static_cast<uint8_t>(boxesValue(FControls, WorkModeExBoxes));
    input.ReasonCodeEx = FControls.text(edtReasonCodeEx);
    input.TimeZone = FControls.index(cbTimeZone);
    input.ReasonCode = FControls.index(cbReasonCode);
    return input;
}

// With none of the three OSU boxes checked, no driver call is made. Otherwise the driver's OSU
// support status is turned into a question text inside a DriverTransaction whose scope closes
// before any prompt. An empty text lets the caller go on; a non-empty one shows an OK/Cancel
// warning, and only OK goes on.
bool TfmFNFiscalization::CheckAndQueryforOSU()
{
    if (std::none_of(std::begin(OSUModeBoxes), std::end(OSUModeBoxes),
                     [this](TCheckId box) { return FControls.isChecked(box); }))
        return true;
    QString question;
    {
        DriverTransaction transaction;
        TDriver &d = transaction.driver();
        const int32_t result = d.FNGetOSUSupportStatus();
        question = OSUQuestionText(result, d.get_FNOSUSupportStatus());
    }
    return question.isEmpty() || PromptQuestion(this, {.title = tr("Внимание"), .text = question, .okCancel = true, .warning = true});
}

// The OSU question comes before runHandler, so a refusal sends nothing. Only the report type index
// is set before FNBeginRegistrationReport.
void TfmFNFiscalization::btnFNBeginFiscalizationClick()
{
    runGuarded(
        [this] {
            if (!CheckAndQueryforOSU())
                return;
            runHandler([&](TDriver &d) {
                FControls.setText(Memo, {});
                d.put_ReportTypeInt(FControls.index(cbReportTypeInt));
                Check(d.FNBeginRegistrationReport());
            });
        },
        this);
}

// Shared path for both report builders: the OSU question, then the input read and INN length check
// outside the driver handler, then the build with a report whose memo was just cleared.
void TfmFNFiscalization::BuildWith(void (*build)(TDriver &, const TRegistrationInput &, TMemoReport &))
{
    runGuarded(
        [&] {
            if (!CheckAndQueryforOSU())
                return;
            const TRegistrationInput input = Input();
            // A wrong INN length is reported before anything is sent.
            CheckINNLength(input.INNType, input.INN);
            runHandler([&](TDriver &d) {
                TMemoReport report = StartReport();
                build(d, input, report);
            });
        },
        this);
}

void TfmFNFiscalization::btnFNFiscalizationClick()
{
    BuildWith(&BuildRegistrationReport);
}

void TfmFNFiscalization::btnFNBuildReregistrationReportClick()
{
    BuildWith(&BuildReregistrationReport);
}

// Appends to the memo rather than clearing it, and trims the INN and registration number. Example:
// tax code 9 (bits 0 and 3) checks only the first tax box, while edtTaxType shows 9.
void TfmFNFiscalization::ShowFiscalizationResult(const QString &header, const TFiscalizationResult &result)
{
    const TRegistrationData &d = result.Data;
    TMemoReport report = Report();
    AddFiscalizationReport(report, header, result);
    FControls.setText(edtINN, d.INN.trimmed());
    FControls.setText(edtKKTRegistrationNumber, d.KKTRegistrationNumber.trimmed());
    // The boxes follow the answer, and the code edits show the answer whole (bits without a box included).
    setBoxes(FControls, TaxBoxes, static_cast<uint32_t>(d.TaxType));
    // A bitwise | rather than ||, so the extended-mode boxes are set even when the work-mode boxes
    // already changed.
    const bool modesChanged = setBoxes(FControls, WorkModeBoxes, static_cast<uint32_t>(d.WorkMode))
                              | setBoxes(FControls, WorkModeExBoxes, static_cast<uint32_t>(d.WorkModeEx));
    FControls.setText(edtTaxType, QString::number(d.TaxType));
    FControls.setText(edtWorkMode, QString::number(d.WorkMode));
    FControls.setText(edtWorkModeEx, QString::number(d.WorkModeEx));
    // UpdateForm runs only when a mode box flipped, because the automat number edit depends on the
    // automatic-mode box.
    if (modesChanged)
        UpdateForm();
}

// Clears the memo inside the handler, then appends the read result under its header.
void TfmFNFiscalization::btnFNGetFiscalizationResultClick()
{
    runHandler([&](TDriver &d) {
        FControls.setText(Memo, {});
        ShowFiscalizationResult(tr("Запрос итогов фискализации ФН"), ReadFiscalizationResult(d));
    });
}

void TfmFNFiscalization::btnFNGetFiscalizationResultByNumberClick()
{
    runHandler([&](TDriver &d) {
        FControls.setText(Memo, {});
        ShowFiscalizationResult(tr("Запрос итогов фискализации ФН по номеру"),
                                ReadFiscalizationResultByNumber(d, StrToInt(FControls.text(edtRegistrationNumber))));
    });
}

// Requests document type 1 with tag numbers always shown, chosen by registration number, whereas
// TfmFNData's reads use type 0 and a document number.
void TfmFNFiscalization::btnReadRegistrationDocClick()
{
    runHandler([&](TDriver &d) {
        d.put_RequestDocumentType(1);
        d.put_ShowTagNumber(true);
        d.put_RegistrationNumber(StrToInt(FControls.text(edtRegistrationNumber)));
        d.FNGetDocumentAsString();
        FControls.setText(Memo, d.get_StringForPrinting());
    });
}

void TfmFNFiscalization::btnReadRegistrationTagClick()
{
    runHandler([&](TDriver &d) {
        d.put_TagNumber(StrToInt(FControls.text(edtTagNumber)));
        d.put_RegistrationNumber(StrToInt(FControls.text(edtRegistrationNumber)));
        d.FNRequestRegistrationTLV();
        // The bytes travel one character each (Latin-1) in the text property.
        FControls.setText(Memo, StrToHex(d.get_TLVData().toLatin1()));
    });
}

// The reason code is parsed as a 64-bit integer and converted to 32 bits, so 4294967297 becomes 1.
// The shared dialog from fmReasonCodes() is used when one exists; otherwise a temporary dialog is
// created and destroyed on return. The edit changes only when ShowModal returns true.
void TfmFNFiscalization::btn1Click()
{
    runGuarded(
        [this] {
            const auto code = static_cast<uint32_t>(StrToInt64(FControls.text(edtReasonCodeEx)));
            std::unique_ptr<TfmReasonCodes> ownDialog;
            TfmReasonCodes *dialog = fmReasonCodes();
            if (!dialog) {
                ownDialog = std::make_unique<TfmReasonCodes>();
                dialog = ownDialog.get();
            }
            dialog->SetCode(code);
            if (dialog->ShowModal())
                FControls.setText(edtReasonCodeEx, QString::number(dialog->GetCode()));
        },
        this);
}
