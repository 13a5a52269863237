#include "TableBitsPage.h"

#include "driver/untDriver.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int SettingsTable = 17;
constexpr int SettingsRow = 1;
const char *const BitProperty = "bitNumber";

} // namespace

TTableBitsPage::TTableBitsPage(QWidget *owner, int field, const QString &valueCaption, const QList<TFieldBit> &bits)
    : TPage(owner), FField(field)
{
    edtValue = new QLineEdit(this);
    edtValue->setObjectName(QStringLiteral("edtValue"));
    edtValue->setReadOnly(true);
    ControlTag::set(edtValue, ControlTag::NotPersisted);
    btnRead = new QPushButton(tr("Прочитать"), this);
    btnRead->setObjectName(QStringLiteral("btnRead"));
    btnRead->setToolTip(QStringLiteral("ReadTable"));
    btnWrite = new QPushButton(tr("Записать"), this);
    btnWrite->setObjectName(QStringLiteral("btnWrite"));
    btnWrite->setToolTip(QStringLiteral("WriteTable"));
    auto *valueRow = new QHBoxLayout;
    auto *valueForm = new QFormLayout;
    valueForm->addRow(valueCaption, edtValue);
    valueRow->addLayout(valueForm, 1);
    valueRow->addWidget(btnRead);
    valueRow->addWidget(btnWrite);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(valueRow);
    for (const TFieldBit &bit : bits) {
        auto *box = new QCheckBox(bit.caption, this);
        box->setObjectName(QStringLiteral("chbBit%1").arg(bit.bit));
        box->setProperty(BitProperty, bit.bit);
        connect(box, &QCheckBox::clicked, this, &TTableBitsPage::showValue);
        layout->addWidget(box);
        FBoxes.append(box);
    }
    layout->addStretch();

    connect(btnRead, &QPushButton::clicked, this, [this] {
        runHandler([this](TDriver &d) { SetValue(d.ReadTableInt(SettingsTable, SettingsRow, FField)); });
    });
    connect(btnWrite, &QPushButton::clicked, this, [this] {
        const int32_t value = GetValue();
        runHandler([&](TDriver &d) { d.WriteTableInt(SettingsTable, SettingsRow, FField, value); });
    });
    showValue();
}

int32_t TTableBitsPage::GetValue() const
{
    QList<int> checked;
    for (const QCheckBox *box : FBoxes)
        if (box->isChecked())
            checked.append(box->property(BitProperty).toInt());
    return BitsValue(checked);
}

void TTableBitsPage::SetValue(int32_t value)
{
    edtValue->setText(QString::number(value));
    for (QCheckBox *box : FBoxes)
        box->setChecked((static_cast<uint32_t>(value) >> box->property(BitProperty).toInt()) & 1u);
}

void TTableBitsPage::showValue()
{
    edtValue->setText(QString::number(GetValue()));
}
