/*
 * Shows four registration masks (tax systems, work modes, extended modes and agent kinds) as check
 * boxes, one vector per mask indexed by bit. Beside them are the automatic device number, the
 * re-registration reasons and the time zone. FormShow enables boxes by the FFD value and the
 * registration state, then fills them from the controller's RegParams. When the register is not
 * being registered for the first time, it then overlays what the device reports. Next turns the
 * boxes back into masks, validates them, asks about OSU, writes the time zone to the device and
 * stores the rest in RegParams.
 */
#include "wizard/fmuWorkMode.h"

#include "core/fiscal_storage/FNRegistration.h"
#include "driver/Exceptions.h"
#include "wizard/fmuReasonCodes.h"
#include "wizard/PageClasses.h"
#include "wizard/PageWidgets.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"
#include "wizard/WizardErrors.h"
#include "wizard/WorkModeInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace wizard {

namespace {

// Marks a RegParams mask with no choice yet; FormShow then clears that mask's boxes, or reads the
// agent mask from the device.
constexpr uint8_t NotChosen = 255;
constexpr int AutomatNumberLength = 20;
constexpr int ReasonCodesLength = 20;
// The last extended-mode bit filled when FFD is not above 3; bits 4..7 then keep their boxes'
// state.
constexpr int LastFFD105Bit = 3;
// Masks are eight bits, so every box vector holds LastBit + 1 = 8 slots.
constexpr int LastBit = 7;

// One box of a mask: its name, caption and bit.
struct TBitBox
{
    const char *Name;
    const char *Caption;
    int Bit;
};

// Each table puts a box at its entry's bit; a bit with no entry gets a null slot, which the
// helpers below skip.
const TBitBox TaxBoxes[] = {{"chkTax0", "ОСН", tsOSN},
                            {"chkTax1", "УСН доход", tsUSNIncome},
                            {"chkTax2", "УСН доход минус расход", tsUSNIncomeMinusExpense},
                            {"chkTax4", "ЕСХН", tsESHN},
                            {"chkTax5", "ПСН", tsPSN}};
const TBitBox WorkModeBoxes[] = {{"chkWorkMode0", "Шифрование", wmEncryption},
                                 {"chkWorkMode1", "Автономный режим", wmAutonomous},
                                 {"chkWorkMode2", "Автоматический режим", wmAutomatic},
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

// Bit must lie in 0..LastBit, since it indexes the eight-slot vector directly; boxes enter the
// layout in table order, not bit order.
template <std::size_t N>
TfmWorkMode::BitBoxes createBoxes(const TBitBox (&table)[N], QLayout &layout)
{
    TfmWorkMode::BitBoxes boxes(LastBit + 1, nullptr);
    for (const TBitBox &entry : table) {
        QCheckBox *box = namedCheckBox(QString::fromLatin1(entry.Name), QString::fromUtf8(entry.Caption));
        boxes[entry.Bit] = box;
        layout.addWidget(box);
    }
    return boxes;
}

// The layout made with the box as its parent becomes the box's layout, which createBoxes then
// fills through layout().
QGroupBox *group(const QString &title)
{
    auto *box = new QGroupBox(title);
    new QVBoxLayout(box);
    return box;
}

// Checks the boxes of bits first..last from the mask; the others keep their state.
void setBits(const TfmWorkMode::BitBoxes &boxes, uint32_t mask, int first = 0, int last = LastBit)
{
    // value() yields null for a slot with no box, so missing bits are skipped. Example: mask 5
    // over all bits checks bits 0 and 2 and unchecks every other box.
    for (int bit = first; bit <= last; ++bit)
        if (boxes.value(bit) != nullptr)
            boxes[bit]->setChecked(TestBit(mask, bit));
}

// A chosen value's bits, or all boxes unchecked while nothing is chosen.
void setBitsOrClear(const TfmWorkMode::BitBoxes &boxes, uint8_t value, int last = LastBit)
{
    // Example: 255 clears bits 0..7; 18 with last 3 checks bit 1, unchecks bits 0, 2 and 3, and
    // leaves bit 4 as it was.
    setBits(boxes, value == NotChosen ? 0 : value, 0, value == NotChosen ? LastBit : last);
}

// Every checked box counts, a disabled one too.
uint8_t bitsOf(const TfmWorkMode::BitBoxes &boxes)
{
    // Example: boxes at bits 0 and 2 checked give 5; eight slots fit in the byte.
    uint8_t mask = 0;
    for (int bit = 0; bit < boxes.size(); ++bit)
        if (boxes[bit] != nullptr && boxes[bit]->isChecked())
            SetBit(mask, bit);
    return mask;
}

void enableBits(const TfmWorkMode::BitBoxes &boxes, int first, int last, bool enabled)
{
    for (int bit = first; bit <= last; ++bit)
        if (boxes.value(bit) != nullptr)
            boxes[bit]->setEnabled(enabled);
}

} // namespace

TfmWorkMode::TfmWorkMode(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmWorkMode"));
    setWindowTitle(QStringLiteral("Тип налогообложения и режим работы ККТ"));

    QGroupBox *taxGroup = group(QStringLiteral("Системы налогообложения"));
    FTaxBoxes = createBoxes(TaxBoxes, *taxGroup->layout());
    QGroupBox *modeGroup = group(QStringLiteral("Режим работы"));
    FWorkModeBoxes = createBoxes(WorkModeBoxes, *modeGroup->layout());
    // The extended-mode boxes join the same group, below the work-mode boxes.
    FWorkModeExBoxes = createBoxes(WorkModeExBoxes, *modeGroup->layout());
    auto *agentColumn = new QVBoxLayout;
    lblAgent = namedLabel(QStringLiteral("lblAgent"), QStringLiteral("Признак агента (ФФД 1.05)"));
    agentColumn->addWidget(lblAgent);
    FAgentBoxes = createBoxes(AgentBoxes, *agentColumn);
    agentColumn->addStretch();

    edtAutomatNumber = namedEdit(QStringLiteral("edtAutomatNumber"), AutomatNumberLength);
    lblReasonCode = namedLabel(QStringLiteral("lblReasonCode"), QStringLiteral("Код причины перерегистрации:"));
    cbReasonCode = new QComboBox;
    cbReasonCode->setObjectName(QStringLiteral("cbReasonCode"));
    // Next passes the index, not the number in the caption: "3. Изменение реквизитов" gives index
    // 1.
    cbReasonCode->addItems({QStringLiteral("2. Замена ОФД"), QStringLiteral("3. Изменение реквизитов"),
                            QStringLiteral("4. Изменение настроек ККТ")});
    lblReasonCodexEx = namedLabel(QStringLiteral("lblReasonCodexEx"),
                                  QStringLiteral("Расширенн. коды причин изменения сведений о ККТ (ФФД 1.2):"));
    edtReasonCodes = namedEdit(QStringLiteral("edtReasonCodes"), ReasonCodesLength, true);
    // The text starts as 0, which btnSelectReasonCodesClick parses into the dialog's first code.
    edtReasonCodes->setText(QStringLiteral("0"));
    btnSelectReasonCodes = namedButton(QStringLiteral("btnSelectReasonCodes"), QStringLiteral("Выбрать коды..."));
    cbTimeZone = new QComboBox;
    cbTimeZone->setObjectName(QStringLiteral("cbTimeZone"));
    cbTimeZone->addItems(TimeZoneCaptions());

    auto *reasonRow = new QHBoxLayout;
    reasonRow->addWidget(edtReasonCodes, 1);
    reasonRow->addWidget(btnSelectReasonCodes);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Номер автомата:"), edtAutomatNumber);
    fields->addRow(lblReasonCode, cbReasonCode);
    fields->addRow(lblReasonCodexEx, reasonRow);
    fields->addRow(QStringLiteral("Часовая зона:"), cbTimeZone);
    fields->addRow(namedLabel(QStringLiteral("lblHint"), QStringLiteral("Укажите нужные параметры и нажмите \"Далее\"")));

    // The tax group sits top left and the mode group on the right across two rows. The agent
    // column goes under the tax group, and the form spans both columns in row 2.
    auto *grid = new QGridLayout(this);
    grid->addWidget(taxGroup, 0, 0);
    grid->addWidget(modeGroup, 0, 1, 2, 1);
    grid->addLayout(agentColumn, 1, 0);
    grid->addLayout(fields, 2, 0, 1, 2);

    // clicked comes only from the user, not from setChecked, so FormShow calls UpdateAutomatState
    // itself after filling the boxes.
    connect(FWorkModeBoxes[wmAutomatic], &QCheckBox::clicked, this, [this] { UpdateAutomatState(); });
    connect(cbTimeZone, &QComboBox::currentIndexChanged, this,
            [this](int index) { cbTimeZone->setToolTip(TimeZoneHint(index)); });
    connect(btnSelectReasonCodes, &QPushButton::clicked, this,
            [this] { RunGuarded(this, [this] { btnSelectReasonCodesClick(); }); });
    // The automatic box starts unchecked, so the number edit starts disabled.
    UpdateAutomatState();
}

void TfmWorkMode::UpdateAutomatState()
{
    // Each call, including every click on the automatic box, leaves the time zone with no choice
    // (index -1).
    cbTimeZone->setCurrentIndex(-1);
    edtAutomatNumber->setEnabled(FWorkModeBoxes[wmAutomatic]->isChecked());
}

void TfmWorkMode::FormShow()
{
    const TRegParams &params = Controller().RegParams;
    UpdateAutomatState();
    // Boxes whose captions name FFD 1.2 are enabled only when FFD exceeds 3: FFD 4 enables them,
    // FFD 2 does not.
    const bool ffd12 = params.FFD > 3;
    enableBits(FWorkModeExBoxes, wmxMarking, wmxVendingMachine, ffd12);
    enableBits(FWorkModeBoxes, wmCatering, wmWholesale, ffd12);
    for (QWidget *widget : {static_cast<QWidget *>(cbReasonCode), static_cast<QWidget *>(lblReasonCode),
                            static_cast<QWidget *>(edtReasonCodes), static_cast<QWidget *>(lblReasonCodexEx),
                            static_cast<QWidget *>(btnSelectReasonCodes)})
        widget->setEnabled(!params.FirstTime);
    // Agent boxes, captioned for FFD 1.05, are enabled only when FFD is exactly 2.
    const bool ffd105 = params.FFD == 2;
    lblAgent->setEnabled(ffd105);
    enableBits(FAgentBoxes, 0, LastBit, ffd105);

    // The values come after the enabling, so disabled boxes are filled too, and bitsOf counts them
    // in Next.
    setBitsOrClear(FTaxBoxes, params.TaxSystem);
    setBitsOrClear(FWorkModeBoxes, params.WorkMode);
    setBitsOrClear(FWorkModeExBoxes, params.WorkModeEx, ffd12 ? LastBit : LastFFD105Bit);
    // An unchosen agent mask is read from the device; unlike the other masks, it is not cleared.
    setBits(FAgentBoxes, params.Agent == NotChosen ? ReadRegisteredAgent(Driver()) : params.Agent);
    // The single reason code shows only on re-registration, meaning neither a first registration
    // nor a new FN. The extended codes row is only disabled above, never hidden.
    const bool reregistration = !params.FirstTime && !params.NewFN;
    lblReasonCode->setVisible(reregistration);
    cbReasonCode->setVisible(reregistration);

    // What the device reports overrides RegParams field by field; a field it lacks keeps the value
    // set above.
    if (!params.FirstTime) {
        const TRegisteredWorkMode registered = ReadRegisteredWorkMode(Driver(), params);
        if (registered.AutomatNumber)
            edtAutomatNumber->setText(*registered.AutomatNumber);
        if (registered.WorkModeEx)
            setBits(FWorkModeExBoxes, *registered.WorkModeEx, 0, ffd12 ? LastBit : LastFFD105Bit);
        if (registered.WorkMode)
            setBits(FWorkModeBoxes, *registered.WorkMode);
        if (registered.TaxSystem)
            setBits(FTaxBoxes, *registered.TaxSystem);
    }
    // Repeated after the masks change, so the number edit follows the automatic box as finally
    // set.
    UpdateAutomatState();
}

void TfmWorkMode::btnSelectReasonCodesClick()
{
    // Parsed first, so the dialog opens on the code now typed.
    const uint32_t code = ReasonCodesFromText(edtReasonCodes->text());
    // The dialog made at start; a page shown without it (a test) makes its own for the while.
    std::unique_ptr<TfmReasonCodes> own;
    TfmReasonCodes *dialog = fmReasonCodes();
    if (dialog == nullptr) {
        // A dialog made here is freed through own when the method returns.
        own = std::make_unique<TfmReasonCodes>(this);
        dialog = own.get();
    }
    dialog->SetCode(code);
    if (dialog->exec() == QDialog::Accepted)
        edtReasonCodes->setText(QString::number(dialog->GetCode()));
}

// Order matters. ValidateWorkMode, or a refused OSU question, raises before anything is written,
// which keeps the wizard on the page. The time zone reaches the device before the masks reach
// RegParams, and the routing is set last.
void TfmWorkMode::Next()
{
    TController &controller = Controller();
    TWorkModeInput input;
    input.TaxSystem = bitsOf(FTaxBoxes);
    input.WorkMode = bitsOf(FWorkModeBoxes);
    input.WorkModeEx = bitsOf(FWorkModeExBoxes);
    input.Agent = bitsOf(FAgentBoxes);
    input.AutomatNumber = edtAutomatNumber->text();
    input.ReasonCodeIndex = cbReasonCode->currentIndex();
    input.ReasonCodesText = edtReasonCodes->text();
    input.TimeZoneIndex = cbTimeZone->currentIndex();
    ValidateWorkMode(input, controller.RegParams);
    // A false answer aborts the step with EAbort before the time zone or RegParams change.
    if (!CheckOSU(Driver(), input, [this](const TOkCancelQuestion &question) { return AskOkCancel(this, question); }))
        throw EAbort();
    WriteTimeZone(Driver(), input);
    StoreWorkMode(input, controller.RegParams);
    controller.NextPageClass = PageClasses::FiscalizationBefore;
}

} // namespace wizard
