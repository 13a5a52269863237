/*
 * Builds a page that edits one integer field of the device's Regional table as a read-only value
 * box plus one check box per listed bit. Read fetches the field and passes it to SetValue, which
 * shows the number and ticks the boxes; Write sends the number GetValue builds from the ticked
 * boxes. Between reads, a click on any box recomputes the value text through showValue, so the
 * text follows the boxes.
 */
#include "TableBitsPage.h"

#include "driver/DeviceTableNumbers.h"
#include "driver/untDriver.h"

#include <QCheckBox>

namespace {

// The table row that holds the field; both buttons use only this row.
constexpr int SettingsRow = 1;
// One box for each bit of the field, named by the bit's number.
constexpr auto &BitBoxes = NumberedIds<TCheckId, "chbBit", 32>;

} // namespace

TTableBitsPage::TTableBitsPage(QWidget *owner, int field, const QString &valueCaption, const QList<TFieldBit> &bits)
    : TPage(owner), FField(field), FValueCaption(valueCaption), FBits(bits)
{
}

void TTableBitsPage::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder valueRow = page.addLayout(TLayoutKind::Horizontal);
    valueRow.addLayout(TLayoutKind::Form, 1).addRow({.name = edtValue, .caption = FValueCaption,
                                                     .options = FieldOption::ReadOnly | FieldOption::NotPersisted});
    valueRow.addButtons({
        {"btnRead", tr("Прочитать"), "ReadTable",
         [this] { runHandler([this](TDriver &d) { SetValue(d.ReadTableInt(DeviceTable::Regional, SettingsRow, FField)); }); }},
        {"btnWrite", tr("Записать"), "WriteTable",
         [this] {
             // Taken before the handler runs, from the boxes as they stand at the click.
             const int32_t value = GetValue();
             runHandler([&](TDriver &d) { d.WriteTableInt(DeviceTable::Regional, SettingsRow, FField, value); });
         }},
    });
    for (const TFieldBit &bit : std::as_const(FBits)) {
        // A bit number must be below 32, the number of box ids.
        const TCheckId box = BitBoxes.at(bit.bit);
        page.addRow({.name = box, .caption = bit.caption});
        // A click, not a change: a value read from the register or restored from the settings keeps its text.
        connect(FControls.get(box), &QCheckBox::clicked, this, &TTableBitsPage::showValue);
    }
    page.addStretch();
    // The value box is not persisted, so its first text is derived from the boxes, which may have
    // been restored.
    showValue();
}

int32_t TTableBitsPage::GetValue() const
{
    QList<int> checked;
    for (const TFieldBit &bit : FBits)
        if (FControls.isChecked(BitBoxes.at(bit.bit)))
            checked.append(bit.bit);
    return BitsValue(checked);
}

void TTableBitsPage::SetValue(int32_t value)
{
    FControls.setText(edtValue, QString::number(value));
    // The cast to unsigned lets bit 31 of a negative value be tested: -1 ticks every listed box, 5
    // ticks bits 0 and 2.
    for (const TFieldBit &bit : std::as_const(FBits))
        FControls.setChecked(BitBoxes.at(bit.bit), (static_cast<uint32_t>(value) >> bit.bit) & 1u);
}

void TTableBitsPage::showValue()
{
    FControls.setText(edtValue, QString::number(GetValue()));
}
