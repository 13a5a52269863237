#include "TableBitsPage.h"

#include "driver/DeviceTableNumbers.h"
#include "driver/untDriver.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace {

constexpr int SettingsRow = 1;
const char *const BitProperty = "bitNumber";

} // namespace

TTableBitsPage::TTableBitsPage(QWidget *owner, int field, const QString &valueCaption, const QList<TFieldBit> &bits)
    : TPage(owner), FField(field), FValueCaption(valueCaption), FBits(bits)
{
}

void TTableBitsPage::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder valueRow = page.addLayout(TLayoutKind::Horizontal);
    valueRow.addLayout(TLayoutKind::Form).addRow({.name = "edtValue", .caption = FValueCaption,
                                                  .options = FieldOption::ReadOnly | FieldOption::NotPersisted});
    static_cast<QBoxLayout *>(valueRow.layout())->setStretch(0, 1);
    valueRow.addButtons({
        {"btnRead", tr("Прочитать"), "ReadTable",
         [this] { runHandler([this](TDriver &d) { SetValue(d.ReadTableInt(DeviceTable::Regional, SettingsRow, FField)); }); }},
        {"btnWrite", tr("Записать"), "WriteTable",
         [this] {
             const int32_t value = GetValue();
             runHandler([&](TDriver &d) { d.WriteTableInt(DeviceTable::Regional, SettingsRow, FField, value); });
         }},
    });
    for (const TFieldBit &bit : std::as_const(FBits)) {
        const QByteArray name = "chbBit" + QByteArray::number(bit.bit);
        auto *box = static_cast<QCheckBox *>(page.addRow({.name = name.constData(), .kind = TFieldKind::Check, .caption = bit.caption}));
        box->setProperty(BitProperty, bit.bit);
        // A click, not a change: a value read from the register or restored from the settings keeps its text.
        connect(box, &QCheckBox::clicked, this, &TTableBitsPage::showValue);
        FBoxes.append(box);
    }
    page.addStretch();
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
    FControls.setText("edtValue", QString::number(value));
    for (QCheckBox *box : FBoxes)
        box->setChecked((static_cast<uint32_t>(value) >> box->property(BitProperty).toInt()) & 1u);
}

void TTableBitsPage::showValue()
{
    FControls.setText("edtValue", QString::number(GetValue()));
}
