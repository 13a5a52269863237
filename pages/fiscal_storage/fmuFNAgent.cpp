#include "pages/fiscal_storage/fmuFNAgent.h"

#include "core/fiscal_storage/FNTagLogic.h"
#include "driver/TagNumbers.h"
#include "driver/untDriver.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace {

struct TAgentField
{
    int Tag;
    const char *Caption;
    int MaxLength; // 0: no limit
    bool Phones;
};

const TAgentField AgentFields[] = {
    {1075, QT_TRANSLATE_NOOP("TfmFNAgent", "Тел. оператора перевода*:"), 0, true},
    {1044, QT_TRANSLATE_NOOP("TfmFNAgent", "Опер. плат. агента:"), 24, false},
    {1073, QT_TRANSLATE_NOOP("TfmFNAgent", "Тел. плат. агента*:"), 0, true},
    {1074, QT_TRANSLATE_NOOP("TfmFNAgent", "Тел. опер. по приему плат.*:"), 0, true},
    {1026, QT_TRANSLATE_NOOP("TfmFNAgent", "Наим. операт. перевода:"), 64, false},
    {1005, QT_TRANSLATE_NOOP("TfmFNAgent", "Адр. операт. перевода:"), 256, false},
    {1016, QT_TRANSLATE_NOOP("TfmFNAgent", "ИНН операт. перевода:"), 12, false},
};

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
            driver.put_TagType(7);
            driver.put_TagValueStr(value);
            TDriver::Check(driver.FNSendTag());
        }
    }
}

QByteArray EditName(int tag)
{
    return "edt" + QByteArray::number(tag);
}

QByteArray UseName(int tag)
{
    return "chkUse" + QByteArray::number(tag);
}

// A tag's edit and, beside it, whether it is sent.
void AddTagRow(TPageBuilder &group, int tag, const QString &caption, int maxLength)
{
    const QByteArray edit = EditName(tag);
    const QByteArray use = UseName(tag);
    group.addRow({.name = edit.constData(), .caption = caption, .maximum = maxLength},
                 {.name = use.constData(), .kind = TFieldKind::Check, .value = true});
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
    const auto update = [this] { UpdateView(); };
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addRows({
        {.name = "rbTagsPosition", .kind = TFieldKind::Radio, .caption = tr("Передавать теги в составе позиции"),
         .value = true, .onChange = update},
        {.name = "rbTagsDocument", .kind = TFieldKind::Radio, .caption = tr("Передавать теги в составе документа"),
         .onChange = update},
    });
    TPageBuilder signs = page.addLayout(TLayoutKind::Grid);
    signs.fillRows(4);
    for (std::size_t bit = 0; bit < std::size(AgentBits); ++bit) {
        const QByteArray name = "chkAgent" + QByteArray::number(int(bit));
        signs.addRow({.name = name.constData(), .kind = TFieldKind::Check, .caption = tr(AgentBits[bit])});
    }

    // The groups' empty names keep the empty segment that the settings keys of their fields have always had.
    TPageBuilder agent = page.addGroup({.title = tr("Данные агента"), .name = {""}}, TLayoutKind::Grid);
    for (const TAgentField &field : AgentFields)
        AddTagRow(agent, field.Tag, tr(field.Caption), field.MaxLength);
    TPageBuilder supplier = page.addGroup({.title = tr("Данные поставщика"), .name = {""}}, TLayoutKind::Grid);
    AddTagRow(supplier, Tag::SupplierPhone, tr("Тел. поставщика*:"), 0);
    AddTagRow(supplier, Tag::SupplierName, tr("Наим. поставщика:"), 256);
    page.addLayout(TLayoutKind::Horizontal)
        .addRow({.name = "edtSupplierINN", .caption = tr("ИНН поставщика:"), .maximum = 12},
                {.name = "chkUse1226", .kind = TFieldKind::Check, .value = true});
    page.addRow({.kind = TFieldKind::Label, .value = tr("* Можно указать несколько телефонных номеров, разделив их запятой")});

    page.addLayout(TLayoutKind::Horizontal)
        .addButtons({
            {"btnFNSendAgentSign", tr("Передать признак агента"), nullptr, [this] { btnFNSendAgentSignClick(); }},
            {"btnSendAgentData", tr("Передать данные агента"), nullptr, [this] { btnSendAgentDataClick(); }},
            {"btnSendSupplierData", tr("Передать данные поставщика"), nullptr, [this] { btnSendSupplierDataClick(); }},
            {"btnSendSupplierINN", tr("Передать ИНН поставщика"), nullptr, [this] { btnSendSupplierINNClick(); }},
        });
    page.addStretch();
    UpdateView();
}

void TfmFNAgent::FormShow()
{
    UpdateView();
}

void TfmFNAgent::UpdateView()
{
    const bool position = PerPosition();
    for (const char *name : {"edtSupplierINN", "edt1225", "chkUse1225", "btnSendSupplierINN"})
        FControls.setEnabled(name, position);
}

bool TfmFNAgent::PerPosition() const
{
    return FControls.isChecked("rbTagsPosition");
}

QString TfmFNAgent::TagText(int tag) const
{
    return FControls.text(EditName(tag).constData());
}

bool TfmFNAgent::TagUsed(int tag) const
{
    return FControls.isChecked(UseName(tag).constData());
}

int TfmFNAgent::AgentSignValue() const
{
    std::array<bool, 7> bits{};
    for (std::size_t bit = 0; bit < bits.size(); ++bit)
        bits[bit] = FControls.isChecked(("chkAgent" + QByteArray::number(int(bit))).constData());
    return AgentSign(bits);
}

bool TfmFNAgent::AnyAgentDataUsed() const
{
    return std::any_of(std::begin(AgentFields), std::end(AgentFields), [this](const TAgentField &field) { return TagUsed(field.Tag); });
}

void TfmFNAgent::SendAgentDataFields(TDriver &driver, bool asMembers)
{
    for (const TAgentField &field : AgentFields)
        if (TagUsed(field.Tag))
            SendStringTag(driver, field.Tag, TagText(field.Tag), field.Phones, asMembers);
}

void TfmFNAgent::SendAgentSignPosition(TDriver &driver)
{
    driver.put_TagNumber(Tag::AgentSignItem);
    driver.put_TagType(0);
    driver.put_TagValueInt(AgentSignValue());
    Check(driver.FNSendTagOperation());
}

void TfmFNAgent::SendAgentDataPosition(TDriver &driver)
{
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
    driver.put_TagValueStr(FControls.text("edtSupplierINN"));
    Check(driver.FNSendTagOperation());
}

void TfmFNAgent::SendSupplierDataPosition(TDriver &driver)
{
    driver.BeginSTLVTag(Tag::SupplierData);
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
        d.put_TagNumber(Tag::AgentSignDocument);
        d.put_TagType(0);
        d.put_TagValueInt(AgentSignValue());
        Check(d.FNSendTag());
    });
}

void TfmFNAgent::btnSendAgentDataClick()
{
    runHandler([&](TDriver &d) {
        if (PerPosition())
            SendAgentDataPosition(d);
        else if (AnyAgentDataUsed())
            SendAgentDataFields(d, false);
    });
}

void TfmFNAgent::btnSendSupplierDataClick()
{
    runHandler([&](TDriver &d) {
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
    runHandler([&](TDriver &d) { SendSupplierINN(d); });
}
