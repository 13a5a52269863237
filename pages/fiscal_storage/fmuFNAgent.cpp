/*
 * Sends agent tags to the fiscal storage: the agent sign bits, the agent data fields and the
 * supplier data, bound either to the current item (position mode) or to the whole document.
 * AgentFields describes the agent data fields. Each tag's edit and checkbox are found by tag
 * number through ControlsOf, and a field is sent only when its checkbox is ticked. In position
 * mode, data goes as a structured tag: BeginSTLVTag opens it, AddTagStr adds members, and
 * SendSTLVTagOperation sends it. In document mode, each field goes as its own FNSendTag. Phone
 * fields may list several numbers separated by commas, sent as one tag per number.
 */
#include "pages/fiscal_storage/fmuFNAgent.h"

#include "core/fiscal_storage/FNTagLogic.h"
#include "driver/TagNumbers.h"
#include "driver/untDriver.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

// One agent data field: its tag number, its caption marked for translation, the length limit given
// to its edit, and whether its text is a phone list.
struct TAgentField
{
    int Tag;
    const char *Caption;
    int MaxLength; // 0: no limit
    bool Phones;
};

// Every tag here needs an entry in TagControls, or ControlsOf throws std::logic_error while the
// page is built; the three entries with Phones set are the ones whose captions carry "*".
const TAgentField AgentFields[] = {
    {1075, QT_TRANSLATE_NOOP("TfmFNAgent", "Тел. оператора перевода*:"), 0, true},
    {1044, QT_TRANSLATE_NOOP("TfmFNAgent", "Опер. плат. агента:"), 24, false},
    {1073, QT_TRANSLATE_NOOP("TfmFNAgent", "Тел. плат. агента*:"), 0, true},
    {1074, QT_TRANSLATE_NOOP("TfmFNAgent", "Тел. опер. по приему плат.*:"), 0, true},
    {1026, QT_TRANSLATE_NOOP("TfmFNAgent", "Наим. операт. перевода:"), 64, false},
    {1005, QT_TRANSLATE_NOOP("TfmFNAgent", "Адр. операт. перевода:"), 256, false},
    {1016, QT_TRANSLATE_NOOP("TfmFNAgent", "ИНН операт. перевода:"), 12, false},
};

// The seven sign captions; a caption's index is the index of its chkAgents box and of its place in
// the array handed to AgentSign.
const char *const AgentBits[] = {
    QT_TRANSLATE_NOOP("TfmFNAgent", "Банк. пл. агент"), QT_TRANSLATE_NOOP("TfmFNAgent", "Банк. пл. субагент"),
    QT_TRANSLATE_NOOP("TfmFNAgent", "Пл. агент"),       QT_TRANSLATE_NOOP("TfmFNAgent", "Пл. субагент"),
    QT_TRANSLATE_NOOP("TfmFNAgent", "Поверенный"),      QT_TRANSLATE_NOOP("TfmFNAgent", "Комиссионер"),
    QT_TRANSLATE_NOOP("TfmFNAgent", "Агент"),
};

// A string tag, or one per phone of the list; each ends the handler on a non-zero result.
void SendStringTag(TDriver &driver, int tag, const QString &text, bool phones, bool asMember)
{
    const QStringList values = phones ? SplitPhoneList(text) : QStringList{text};
    for (const QString &value : values) {
        if (asMember) {
            driver.AddTagStr(tag, value);
        } else {
            driver.put_TagNumber(tag);
            // Type 7 goes with a string value, as it does in SendSupplierINN; the agent sign is
            // sent with type 0 and an integer.
            driver.put_TagType(7);
            driver.put_TagValueStr(value);
            // Each number is checked separately, so a failing number stops the ones after it.
            TDriver::Check(driver.FNSendTag());
        }
    }
}

} // namespace

TfmFNAgent::TfmFNAgent(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNAgent"));
    setWindowTitle(tr("Агент"));
    BuildControlsOrDefer();
}

void TfmFNAgent::BuildControls()
{
    // Switching either radio button reruns UpdateView, so the supplier controls follow the chosen
    // mode.
    const auto update = [this] { UpdateView(); };
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addRows({
        {.name = rbTagsPosition, .caption = tr("Передавать теги в составе позиции"),
         .value = true, .onChange = update},
        {.name = rbTagsDocument, .caption = tr("Передавать теги в составе документа"),
         .onChange = update},
    });
    TPageBuilder signs = page.addLayout(TLayoutKind::Grid);
    signs.fillRows(4);
    // Ties the caption count to the seven sign checkboxes, so adding one without the other does
    // not compile.
    static_assert(std::size(AgentBits) == chkAgents.size());
    for (std::size_t bit = 0; bit < chkAgents.size(); ++bit)
        signs.addRow({.name = chkAgents[bit], .caption = tr(AgentBits[bit])});

    // The groups' empty names keep the empty segment that the settings keys of their fields have always had.
    TPageBuilder agent = page.addGroup({.title = tr("Данные агента"), .name = {""}}, TLayoutKind::Grid);
    // A tag's edit and, beside it, whether it is sent.
    const auto addTagRow = [](TPageBuilder &group, int tag, const QString &caption, int maxLength) {
        const TTagControls &controls = ControlsOf(tag);
        // A maximum of 0 puts no length limit on the edit; each field's checkbox starts ticked.
        group.addRow({.name = controls.Text, .caption = caption, .maximum = maxLength},
                     {.name = controls.Use, .value = true});
    };
    for (const TAgentField &field : AgentFields)
        addTagRow(agent, field.Tag, tr(field.Caption), field.MaxLength);
    TPageBuilder supplier = page.addGroup({.title = tr("Данные поставщика"), .name = {""}}, TLayoutKind::Grid);
    addTagRow(supplier, Tag::SupplierPhone, tr("Тел. поставщика*:"), 0);
    addTagRow(supplier, Tag::SupplierName, tr("Наим. поставщика:"), 256);
    TPageBuilder supplierINN = page.addLayout(TLayoutKind::Horizontal);
    // The INN row sits outside the supplier group; SendSupplierINN reads edtSupplierINN, the edit
    // of the 1226 entry in TagControls.
    addTagRow(supplierINN, Tag::SupplierINN, tr("ИНН поставщика:"), 12);
    page.addRow({.kind = TFieldKind::Label, .value = tr("* Можно указать несколько телефонных номеров, разделив их запятой")});

    page.addLayout(TLayoutKind::Horizontal)
        .addButtons({
            {"btnFNSendAgentSign", tr("Передать признак агента"), nullptr, [this] { btnFNSendAgentSignClick(); }},
            {"btnSendAgentData", tr("Передать данные агента"), nullptr, [this] { btnSendAgentDataClick(); }},
            {"btnSendSupplierData", tr("Передать данные поставщика"), nullptr, [this] { btnSendSupplierDataClick(); }},
            {btnSendSupplierINN, tr("Передать ИНН поставщика"), nullptr, [this] { btnSendSupplierINNClick(); }},
        });
    page.addStretch();
    // Applies the enabled state for the default position mode once the controls exist.
    UpdateView();
}

void TfmFNAgent::FormShow()
{
    UpdateView();
}

void TfmFNAgent::UpdateView()
{
    // In document mode the supplier name and INN are disabled; the supplier phone stays enabled
    // because document-mode supplier data sends the phone only.
    const bool position = PerPosition();
    const TTagControls &supplierName = ControlsOf(Tag::SupplierName);
    FControls.setEnabled(edtSupplierINN, position);
    FControls.setEnabled(supplierName.Text, position);
    FControls.setEnabled(supplierName.Use, position);
    FControls.setEnabled(btnSendSupplierINN, position);
}

bool TfmFNAgent::PerPosition() const
{
    return FControls.isChecked(rbTagsPosition);
}

// A linear search over the ten TagControls entries; an unknown tag throws, for example "no
// controls for tag 1000".
const TfmFNAgent::TTagControls &TfmFNAgent::ControlsOf(int tag)
{
    const auto *found = std::find_if(TagControls.begin(), TagControls.end(),
                                     [tag](const TTagControls &controls) { return controls.Tag == tag; });
    if (found == TagControls.end())
        throw std::logic_error("no controls for tag " + std::to_string(tag));
    return *found;
}

QString TfmFNAgent::TagText(int tag) const
{
    return FControls.text(ControlsOf(tag).Text);
}

bool TfmFNAgent::TagUsed(int tag) const
{
    return FControls.isChecked(ControlsOf(tag).Use);
}

int TfmFNAgent::AgentSignValue() const
{
    // The bits follow the chkAgents order, so bit 0 is the "Банк. пл. агент" box.
    std::array<bool, 7> bits{};
    for (std::size_t bit = 0; bit < bits.size(); ++bit)
        bits[bit] = FControls.isChecked(chkAgents[bit]);
    return AgentSign(bits);
}

bool TfmFNAgent::AnyAgentDataUsed() const
{
    // Counts only the seven agent fields; the supplier tags do not make this true.
    return std::any_of(std::begin(AgentFields), std::end(AgentFields), [this](const TAgentField &field) { return TagUsed(field.Tag); });
}

void TfmFNAgent::SendAgentDataFields(TDriver &driver, bool asMembers)
{
    // Fields go in table order, each only when ticked; phone fields may produce several tags.
    for (const TAgentField &field : AgentFields)
        if (TagUsed(field.Tag))
            SendStringTag(driver, field.Tag, TagText(field.Tag), field.Phones, asMembers);
}

void TfmFNAgent::SendAgentSignPosition(TDriver &driver)
{
    // The position form sends the item sign tag through FNSendTagOperation; the document form, in
    // the click handler, uses the document sign tag and FNSendTag.
    driver.put_TagNumber(Tag::AgentSignItem);
    driver.put_TagType(0);
    driver.put_TagValueInt(AgentSignValue());
    Check(driver.FNSendTagOperation());
}

void TfmFNAgent::SendAgentDataPosition(TDriver &driver)
{
    // With nothing ticked, no empty structured tag is opened.
    if (!AnyAgentDataUsed())
        return;
    driver.BeginSTLVTag(Tag::AgentData);
    SendAgentDataFields(driver, true);
    // The members have changed TagNumber; the register sends the structured tag it names.
    driver.SendSTLVTagOperation(Tag::AgentData);
}

void TfmFNAgent::SendSupplierINN(TDriver &driver)
{
    if (!TagUsed(Tag::SupplierINN))
        return;
    driver.put_TagNumber(Tag::SupplierINN);
    driver.put_TagType(7);
    driver.put_TagValueStr(FControls.text(edtSupplierINN));
    Check(driver.FNSendTagOperation());
}

void TfmFNAgent::SendSupplierDataPosition(TDriver &driver)
{
    driver.BeginSTLVTag(Tag::SupplierData);
    // Each supplier phone number becomes its own member; the name is added as one member.
    if (TagUsed(Tag::SupplierPhone))
        SendStringTag(driver, Tag::SupplierPhone, TagText(Tag::SupplierPhone), true, true);
    if (TagUsed(Tag::SupplierName))
        driver.AddTagStr(Tag::SupplierName, TagText(Tag::SupplierName));
    driver.SendSTLVTagOperation(Tag::SupplierData);
}

void TfmFNAgent::btnFNSendAgentSignClick()
{
    runHandler([&](TDriver &d) {
        if (PerPosition()) {
            SendAgentSignPosition(d);
            return;
        }
        // In document mode the same sign value goes as the document-level tag through FNSendTag.
        d.put_TagNumber(Tag::AgentSignDocument);
        d.put_TagType(0);
        d.put_TagValueInt(AgentSignValue());
        Check(d.FNSendTag());
    });
}

void TfmFNAgent::btnSendAgentDataClick()
{
    runHandler([&](TDriver &d) {
        // In position mode the structure is sent as part of the item; in document mode each ticked
        // field is sent on its own.
        if (PerPosition())
            SendAgentDataPosition(d);
        else if (AnyAgentDataUsed())
            SendAgentDataFields(d, false);
    });
}

void TfmFNAgent::btnSendSupplierDataClick()
{
    runHandler([&](TDriver &d) {
        // With neither supplier field ticked, nothing is sent in either mode.
        if (!TagUsed(Tag::SupplierPhone) && !TagUsed(Tag::SupplierName))
            return;
        if (PerPosition())
            SendSupplierDataPosition(d);
        else if (TagUsed(Tag::SupplierPhone))
            SendStringTag(d, Tag::SupplierPhone, TagText(Tag::SupplierPhone), true, false);
    });
}

void TfmFNAgent::btnSendSupplierINNClick()
{
    // Sends nothing when the INN is unticked; UpdateView disables this button in document mode.
    runHandler([&](TDriver &d) { SendSupplierINN(d); });
}
