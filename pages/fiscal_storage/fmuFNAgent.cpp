#include "pages/fiscal_storage/fmuFNAgent.h"

#include "core/fiscal_storage/FNTagLogic.h"
#include "driver/TagNumbers.h"
#include "driver/untDriver.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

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

} // namespace

TfmFNAgent::TfmFNAgent(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNAgent"));
    setWindowTitle(tr("Агент"));

    rbTagsPosition = new QRadioButton(tr("Передавать теги в составе позиции"), this);
    rbTagsPosition->setObjectName(QStringLiteral("rbTagsPosition"));
    rbTagsPosition->setChecked(true);
    rbTagsDocument = new QRadioButton(tr("Передавать теги в составе документа"), this);
    rbTagsDocument->setObjectName(QStringLiteral("rbTagsDocument"));
    connect(rbTagsPosition, &QRadioButton::clicked, this, &TfmFNAgent::UpdateView);
    connect(rbTagsDocument, &QRadioButton::clicked, this, &TfmFNAgent::UpdateView);

    auto *signs = new QGridLayout;
    for (std::size_t bit = 0; bit < chkAgent.size(); ++bit) {
        chkAgent[bit] = new QCheckBox(tr(AgentBits[bit]), this);
        chkAgent[bit]->setObjectName(QStringLiteral("chkAgent%1").arg(bit));
        signs->addWidget(chkAgent[bit], int(bit) / 4, int(bit) % 4);
    }

    const auto field = [this](const QString &tag, int maxLength) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edt") + tag);
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        auto *use = new QCheckBox(this);
        use->setObjectName(QStringLiteral("chkUse") + tag);
        use->setChecked(true);
        return std::pair{edit, use};
    };
    auto *agentBox = new QGroupBox(tr("Данные агента"), this);
    auto *agentForm = new QGridLayout(agentBox);
    for (std::size_t i = 0; i < std::size(AgentFields); ++i) {
        const auto [edit, use] = field(QString::number(AgentFields[i].Tag), AgentFields[i].MaxLength);
        edtAgentData[i] = edit;
        chkUseAgentData[i] = use;
        agentForm->addWidget(new QLabel(tr(AgentFields[i].Caption), agentBox), int(i), 0);
        agentForm->addWidget(edit, int(i), 1);
        agentForm->addWidget(use, int(i), 2);
    }
    auto *supplierBox = new QGroupBox(tr("Данные поставщика"), this);
    auto *supplierForm = new QGridLayout(supplierBox);
    std::tie(edt1171, chkUse1171) = field(QStringLiteral("1171"), 0);
    std::tie(edt1225, chkUse1225) = field(QStringLiteral("1225"), 256);
    supplierForm->addWidget(new QLabel(tr("Тел. поставщика*:"), supplierBox), 0, 0);
    supplierForm->addWidget(edt1171, 0, 1);
    supplierForm->addWidget(chkUse1171, 0, 2);
    supplierForm->addWidget(new QLabel(tr("Наим. поставщика:"), supplierBox), 1, 0);
    supplierForm->addWidget(edt1225, 1, 1);
    supplierForm->addWidget(chkUse1225, 1, 2);
    edtSupplierINN = new QLineEdit(this);
    edtSupplierINN->setObjectName(QStringLiteral("edtSupplierINN"));
    edtSupplierINN->setMaxLength(12);
    chkUse1226 = new QCheckBox(this);
    chkUse1226->setObjectName(QStringLiteral("chkUse1226"));
    chkUse1226->setChecked(true);
    auto *innRow = new QHBoxLayout;
    innRow->addWidget(new QLabel(tr("ИНН поставщика:"), this));
    innRow->addWidget(edtSupplierINN);
    innRow->addWidget(chkUse1226);

    auto *buttons = new QHBoxLayout;
    const auto addButton = [&](const char *name, const QString &caption, void (TfmFNAgent::*handler)()) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    };
    addButton("btnFNSendAgentSign", tr("Передать признак агента"), &TfmFNAgent::btnFNSendAgentSignClick);
    addButton("btnSendAgentData", tr("Передать данные агента"), &TfmFNAgent::btnSendAgentDataClick);
    addButton("btnSendSupplierData", tr("Передать данные поставщика"), &TfmFNAgent::btnSendSupplierDataClick);
    addButton("btnSendSupplierINN", tr("Передать ИНН поставщика"), &TfmFNAgent::btnSendSupplierINNClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rbTagsPosition);
    layout->addWidget(rbTagsDocument);
    layout->addLayout(signs);
    layout->addWidget(agentBox);
    layout->addWidget(supplierBox);
    layout->addLayout(innRow);
    layout->addWidget(new QLabel(tr("* Можно указать несколько телефонных номеров, разделив их запятой"), this));
    layout->addLayout(buttons);
    layout->addStretch();
    UpdateView();
}

void TfmFNAgent::UpdateView()
{
    const bool position = rbTagsPosition->isChecked();
    edtSupplierINN->setEnabled(position);
    edt1225->setEnabled(position);
    chkUse1225->setEnabled(position);
    if (auto *button = findChild<QPushButton *>(QStringLiteral("btnSendSupplierINN")))
        button->setEnabled(position);
}

int TfmFNAgent::AgentSignValue() const
{
    std::array<bool, 7> bits{};
    for (std::size_t bit = 0; bit < bits.size(); ++bit)
        bits[bit] = chkAgent[bit]->isChecked();
    return AgentSign(bits);
}

bool TfmFNAgent::AnyAgentDataUsed() const
{
    return std::any_of(chkUseAgentData.begin(), chkUseAgentData.end(), [](QCheckBox *use) { return use->isChecked(); });
}

void TfmFNAgent::SendAgentDataFields(TDriver &driver, bool asMembers)
{
    for (std::size_t i = 0; i < std::size(AgentFields); ++i)
        if (chkUseAgentData[i]->isChecked())
            SendStringTag(driver, AgentFields[i].Tag, edtAgentData[i]->text(), AgentFields[i].Phones, asMembers);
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
    if (!chkUse1226->isChecked())
        return;
    driver.put_TagNumber(Tag::SupplierINN);
    driver.put_TagType(7);
    driver.put_TagValueStr(edtSupplierINN->text());
    Check(driver.FNSendTagOperation());
}

void TfmFNAgent::SendSupplierDataPosition(TDriver &driver)
{
    driver.BeginSTLVTag(Tag::SupplierData);
    if (chkUse1171->isChecked())
        SendStringTag(driver, Tag::SupplierPhone, edt1171->text(), true, true);
    if (chkUse1225->isChecked())
        driver.AddTagStr(Tag::SupplierName, edt1225->text());
    driver.SendSTLVTagOperation(Tag::SupplierData);
}

void TfmFNAgent::btnFNSendAgentSignClick()
{
    runHandler([&](TDriver &d) {
        if (rbTagsPosition->isChecked()) {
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
        if (rbTagsPosition->isChecked())
            SendAgentDataPosition(d);
        else if (AnyAgentDataUsed())
            SendAgentDataFields(d, false);
    });
}

void TfmFNAgent::btnSendSupplierDataClick()
{
    runHandler([&](TDriver &d) {
        if (!chkUse1171->isChecked() && !chkUse1225->isChecked())
            return;
        if (rbTagsPosition->isChecked())
            SendSupplierDataPosition(d);
        else if (chkUse1171->isChecked())
            SendStringTag(d, Tag::SupplierPhone, edt1171->text(), true, false);
    });
}

void TfmFNAgent::btnSendSupplierINNClick()
{
    runHandler([&](TDriver &d) { SendSupplierINN(d); });
}
