/*
 * A wizard page that edits the registration's tax systems, work modes, extended work modes and
 * agent kinds as check boxes, one box per bit of a byte mask, plus the automatic device's number,
 * the re-registration reason codes and the time zone. The TBitBox tables tie each box to its bit,
 * and the helpers below turn masks into box states and back. FormShow loads the boxes from the
 * controller's RegParams, then, on a re-registration, overlays whatever the register reports, and
 * enables boxes by the FFD code. Next gathers every control into a TWorkModeInput, validates it,
 * asks about OSU through CheckOSU, writes the time zone to the register and stores the rest in
 * RegParams.
 */
#include "wizard/pages/fmuWorkMode.h"

#include "core/fiscal_storage/FNRegistration.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/WorkModeInput.h"
#include "driver/Exceptions.h"
#include "toolkit/Prompts.h"
#include "wizard/frame/PageLook.h"
#include "wizard/frame/WizardErrors.h"
#include "wizard/pages/fmuReasonCodes.h"

#include <QCheckBox>

#include <memory>
#include <span>

namespace wizard {

namespace {

// Upper limit on the characters of the automatic device's number edit.
constexpr int AutomatNumberLength = 20;
// Upper limit on the characters of the extended reason codes edit, which accepts digits only.
constexpr int ReasonCodesLength = 20;
// Highest extended-work-mode bit that is loaded into the boxes while the FFD code is 3 or lower;
// boxes of higher bits then keep their state.
constexpr int LastFFD105Bit = 3;
// Highest bit of a byte mask; with first set to 0 it makes setBits and enableBits cover every box
// of a table.
constexpr int LastBit = 7;

// The box whose state enables the automatic device's number.
constexpr TCheckId AutomaticModeBox{"chkWorkMode2"};

// One box of a mask: its name, caption and bit.
struct TBitBox
{
    TCheckId Name;
    const char *Caption;
    // Bit index within the page's uint8_t masks, so bitsOf needs it in 0..7.
    int Bit;
};

// Each table's order is the order its boxes appear on the page; setBits and bitsOf go by Bit, not
// by position, so a bit with no box needs no entry.
const TBitBox TaxBoxes[] = {{"chkTax0", "ОСН", tsOSN},
                            {"chkTax1", "УСН доход", tsUSNIncome},
                            {"chkTax2", "УСН доход минус расход", tsUSNIncomeMinusExpense},
                            {"chkTax4", "ЕСХН", tsESHN},
                            {"chkTax5", "ПСН", tsPSN}};
const TBitBox WorkModeBoxes[] = {{"chkWorkMode0", "Шифрование", wmEncryption},
                                 {"chkWorkMode1", "Автономный режим", wmAutonomous},
                                 {AutomaticModeBox, "Автоматический режим", wmAutomatic},
                                 {"chkWorkMode3", "Применение в сфере услуг", wmServices},
                                 {"chkWorkMode4", "Режим БСО", wmBSO},
                                 {"chkWorkMode5", "Применение в Интернет", wmInternet},
                                 {"chkWorkMode6", "ККТ в общественном питании (ФФД 1.2 + ОСУ)", wmCatering},
                                 {"chkWorkMode7", "Опт. торговля с организациями и ИП (ФФД 1.2 + ОСУ)", wmWholesale}};
const TBitBox WorkModeExBoxes[] = {{"chkWorkModeEx0", "Продажа подакцизных товаров", wmxExcise},
                                   {"chkWorkModeEx1", "Проведение азартных игр", wmxGambling},
                                   {"chkWorkModeEx2", "Проведение лотереи", wmxLottery},
                                   {"chkWorkModeEx3", "Установка принтера в автомате", wmxPrinterInAutomat},
                                   {"chkWorkModeEx4", "Торговля маркиров. товарами (ФФД 1.2)", wmxMarking},
                                   {"chkWorkModeEx5", "Ломбардная деятельность (ФФД 1.2)", wmxPawnshop},
                                   {"chkWorkModeEx6", "Страховая деятельность (ФФД 1.2)", wmxInsurance},
                                   {"chkWorkModeEx7", "ККТ с торговым автоматом (ФФД 1.2 + ОСУ)", wmxVendingMachine}};
const TBitBox AgentBoxes[] = {{"chkAgent0", "Банк. плат. агент", agBankPayingAgent},
                              {"chkAgent1", "Банк. плат. субагент", agBankPayingSubagent},
                              {"chkAgent2", "Плат. агент", agPayingAgent},
                              {"chkAgent3", "Плат. субагент", agPayingSubagent},
                              {"chkAgent4", "Поверенный", agAttorney},
                              {"chkAgent5", "Комиссионер", agCommissionAgent},
                              {"chkAgent6", "Агент", agAgent}};

using BitBoxes = std::span<const TBitBox>;

// Adds one check-box row per entry, converting each caption from its UTF-8 literal.
void addBoxes(TPageBuilder &column, BitBoxes boxes)
{
    for (const TBitBox &box : boxes)
        column.addRow({.name = box.Name, .caption = QString::fromUtf8(box.Caption)});
}

// Checks the boxes of bits first..last from the mask; the others keep their state.
void setBits(const TPageControls &controls, BitBoxes boxes, uint32_t mask, int first = 0, int last = LastBit)
{
    // Example: mask 0x12 with first 0 and last 3 checks the bit-1 box, unchecks the boxes of bits
    // 0, 2 and 3, and leaves the bit-4 box as it was.
    for (const TBitBox &box : boxes)
        if (box.Bit >= first && box.Bit <= last)
            controls.setChecked(box.Name, TestBit(mask, box.Bit));
}

// A chosen value's bits, or all boxes unchecked while nothing is chosen.
void setBitsOrClear(const TPageControls &controls, BitBoxes boxes, uint8_t value, int last = LastBit)
{
    // With NotChosen the mask is 0 over bits 0..LastBit, so every box is unchecked whatever last
    // is; otherwise only bits 0..last are loaded.
    setBits(controls, boxes, value == NotChosen ? 0 : value, 0, value == NotChosen ? LastBit : last);
}

// Every checked box counts, a disabled one too.
uint8_t bitsOf(const TPageControls &controls, BitBoxes boxes)
{
    // With no box checked the result is 0, which Next passes on as it is.
    uint8_t mask = 0;
    for (const TBitBox &box : boxes)
        if (controls.isChecked(box.Name))
            SetBit(mask, box.Bit);
    return mask;
}

// Only the enabled state changes; a disabled box keeps its check and bitsOf still reads it.
void enableBits(const TPageControls &controls, BitBoxes boxes, int first, int last, bool enabled)
{
    for (const TBitBox &box : boxes)
        if (box.Bit >= first && box.Bit <= last)
            controls.setEnabled(box.Name, enabled);
}

} // namespace

TfmWorkMode::TfmWorkMode(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmWorkMode"));
    setWindowTitle(QStringLiteral("Тип налогообложения и режим работы ККТ"));
    BuildControlsOrDefer();
}

void TfmWorkMode::BuildControls()
{
    // In tab order: the tax systems above the agents in the first column, the work modes beside both, the
    // fields below across both columns.
    TPageBuilder page(this, TLayoutKind::Grid);
    TPageBuilder taxGroup = page.addGroup({QStringLiteral("Системы налогообложения")}, TLayoutKind::Vertical);
    addBoxes(taxGroup, TaxBoxes);
    page.placeNext(0, 1, 2, 1);
    TPageBuilder modeGroup = page.addGroup({QStringLiteral("Режим работы")}, TLayoutKind::Vertical);
    addBoxes(modeGroup, WorkModeBoxes);
    addBoxes(modeGroup, WorkModeExBoxes);
    TPageBuilder agentColumn = page.addLayout(TLayoutKind::Vertical);
    // The agent caption is a named label so that FormShow can enable it together with the agent
    // boxes.
    agentColumn.addRow({.name = lblAgent, .value = QStringLiteral("Признак агента (ФФД 1.05)")});
    addBoxes(agentColumn, AgentBoxes);
    // The stretch keeps the agent boxes at the top of their column.
    agentColumn.addStretch();

    page.spanNext(0, 2);
    TPageBuilder fields = page.addLayout(TLayoutKind::Form);
    fields.addRows({
        {.name = edtAutomatNumber, .caption = QStringLiteral("Номер автомата:"), .maximum = AutomatNumberLength},
        {.name = cbReasonCode, .caption = QStringLiteral("Код причины перерегистрации:"),
         .items = {QStringLiteral("2. Замена ОФД"), QStringLiteral("3. Изменение реквизитов"),
                   QStringLiteral("4. Изменение настроек ККТ")}},
    });
    // Names the reason combo's caption lblReasonCode, so FormShow can enable and hide it together
    // with the combo.
    nameCaption(fields, FControls.get(cbReasonCode), lblReasonCode);
    TPageBuilder reasonRow = fields.addCaptionedLayout(
        QStringLiteral("Расширенн. коды причин изменения сведений о ККТ (ФФД 1.2):"), TLayoutKind::Horizontal,
        lblReasonCodexEx);
    // Starts at 0; ReasonCodesFromText reads this text when the dialog opens.
    QWidget *reasonCodes = reasonRow.addRow({.name = edtReasonCodes, .value = QStringLiteral("0"),
                                                .maximum = ReasonCodesLength, .options = FieldOption::DigitsOnly});
    // The click runs under RunGuarded, like the other page actions, so a failure in the dialog is
    // reported on the page.
    reasonRow.addButtons({{btnSelectReasonCodes, QStringLiteral("Выбрать коды..."), nullptr,
                           [this] { RunGuarded(this, [this] { btnSelectReasonCodesClick(); }); }}});
    // Stretch factor 1 gives the edit the row's spare width while the button keeps its own.
    reasonRow.setStretch(reasonCodes, 1);
    fields.addRows({
        {.name = cbTimeZone, .caption = QStringLiteral("Часовая зона:"),
         .items = TimeZoneCaptions(), .onChange = [this] {
             // Refreshes the tooltip with the hint for the zone just chosen.
             FControls.get(cbTimeZone)->setToolTip(TimeZoneHint(FControls.index(cbTimeZone)));
         }},
        {.name = lblHint, .value = QStringLiteral("Укажите нужные параметры и нажмите \"Далее\"")},
    });

    // Qt emits clicked only for user clicks, not for setChecked, so code that checks the box
    // itself must call UpdateAutomatState afterwards, as FormShow does.
    connect(FControls.get(AutomaticModeBox), &QCheckBox::clicked, this, [this] { UpdateAutomatState(); });
    // Sets the number edit's enabled state for the box's initial state.
    UpdateAutomatState();
}

void TfmWorkMode::UpdateAutomatState()
{
    // Every call clears the time-zone choice, so after FormShow no zone is selected until the user
    // picks one.
    FControls.setIndex(cbTimeZone, -1);
    // The number is editable only while the automatic mode box is checked; its text stays and Next
    // still reads it.
    FControls.setEnabled(edtAutomatNumber, FControls.isChecked(AutomaticModeBox));
}

void TfmWorkMode::FormShow()
{
    const TRegParams &params = Controller().RegParams;
    UpdateAutomatState();
    // FFD codes above 3 enable the extended boxes from wmxMarking to wmxVendingMachine and the
    // work-mode boxes from wmCatering to wmWholesale; at 3 or lower they are disabled.
    const bool ffd12 = params.FFD > 3;
    enableBits(FControls, WorkModeExBoxes, wmxMarking, wmxVendingMachine, ffd12);
    enableBits(FControls, WorkModeBoxes, wmCatering, wmWholesale, ffd12);
    // On a first registration every reason-code control is disabled.
    FControls.setEnabled(cbReasonCode, !params.FirstTime);
    FControls.setEnabled(lblReasonCode, !params.FirstTime);
    FControls.setEnabled(edtReasonCodes, !params.FirstTime);
    FControls.setEnabled(lblReasonCodexEx, !params.FirstTime);
    FControls.setEnabled(btnSelectReasonCodes, !params.FirstTime);
    // The agent label and boxes are enabled only when the FFD code is exactly 2.
    const bool ffd105 = params.FFD == 2;
    FControls.setEnabled(lblAgent, ffd105);
    enableBits(FControls, AgentBoxes, 0, LastBit, ffd105);

    // RegParams' values are loaded first; NotChosen, as before anything has been stored, clears
    // the table.
    setBitsOrClear(FControls, TaxBoxes, params.TaxSystem);
    setBitsOrClear(FControls, WorkModeBoxes, params.WorkMode);
    // At FFD code 3 or lower only bits 0..3 of the stored extended mode are loaded; boxes of
    // higher bits keep their state.
    setBitsOrClear(FControls, WorkModeExBoxes, params.WorkModeEx, ffd12 ? LastBit : LastFFD105Bit);
    // With no agent chosen yet, the agent kinds already registered are read from the register
    // instead.
    setBits(FControls, AgentBoxes, params.Agent == NotChosen ? ReadRegisteredAgent(Driver()) : params.Agent);
    // The reason combo shows only for a re-registration on the same fiscal storage; with NewFN it
    // is hidden, though still enabled.
    const bool reregistration = !params.FirstTime && !params.NewFN;
    FControls.get(lblReasonCode)->setVisible(reregistration);
    FControls.get(cbReasonCode)->setVisible(reregistration);

    if (!params.FirstTime) {
        // Each value the register reports overrides the one just loaded from RegParams; a field it
        // leaves empty keeps that value.
        const TRegisteredWorkMode registered = ReadRegisteredWorkMode(Driver(), params);
        if (registered.AutomatNumber)
            FControls.setText(edtAutomatNumber, *registered.AutomatNumber);
        if (registered.WorkModeEx)
            setBits(FControls, WorkModeExBoxes, *registered.WorkModeEx, 0, ffd12 ? LastBit : LastFFD105Bit);
        if (registered.WorkMode)
            setBits(FControls, WorkModeBoxes, *registered.WorkMode);
        if (registered.TaxSystem)
            setBits(FControls, TaxBoxes, *registered.TaxSystem);
    }
    // Loading may have checked the automatic mode box without a click, so the number edit's state
    // is synced again here.
    UpdateAutomatState();
}

void TfmWorkMode::btnSelectReasonCodesClick()
{
    // The edit's current text seeds the dialog, so reopening it shows the codes chosen before.
    const uint32_t code = ReasonCodesFromText(FControls.text(edtReasonCodes));
    // The dialog made at start; a page shown without it (a test) makes its own for the while.
    std::unique_ptr<TfmReasonCodes> own;
    TfmReasonCodes *dialog = fmReasonCodes();
    if (dialog == nullptr) {
        // Parented to the page and freed by own when this method returns.
        own = std::make_unique<TfmReasonCodes>(this);
        dialog = own.get();
    }
    dialog->SetCode(code);
    // Only an accepted dialog changes the edit; the code is written as a decimal number, which the
    // DigitsOnly edit accepts.
    if (dialog->exec() == QDialog::Accepted)
        FControls.setText(edtReasonCodes, QString::number(dialog->GetCode()));
}

void TfmWorkMode::Next()
{
    TController &controller = Controller();
    TWorkModeInput input;
    input.TaxSystem = bitsOf(FControls, TaxBoxes);
    input.WorkMode = bitsOf(FControls, WorkModeBoxes);
    input.WorkModeEx = bitsOf(FControls, WorkModeExBoxes);
    input.Agent = bitsOf(FControls, AgentBoxes);
    input.AutomatNumber = FControls.text(edtAutomatNumber);
    // An index is -1 when nothing is chosen, as with the time zone right after FormShow;
    // ValidateWorkMode gets it as it is.
    input.ReasonCodeIndex = FControls.index(cbReasonCode);
    input.ReasonCodesText = FControls.text(edtReasonCodes);
    input.TimeZoneIndex = FControls.index(cbTimeZone);
    ValidateWorkMode(input, controller.RegParams);
    // A false answer throws EAbort before WriteTimeZone and StoreWorkMode run, so declining writes
    // nothing to the register or to RegParams.
    if (!CheckOSU(Driver(), input, [this](const TPrompt &question) { return PromptQuestion(this, question); }))
        throw EAbort();
    // The time zone goes to the register now; the other fields are only stored in RegParams for
    // the registration run on the summary page.
    WriteTimeZone(Driver(), input);
    StoreWorkMode(input, controller.RegParams);
    controller.NextPageClass = PageClasses::FiscalizationBefore;
}

} // namespace wizard
