/*
 * A page for sending one fiscal-storage tag: its number, a type and a value of the kind that type
 * uses. The type combo keeps codes as item data, and TagValueFieldsOfType turns a code into a bit
 * mask that enables only the matching value controls. Sending collects every field, plus the mask
 * of enabled controls, into TTagFields for PutTagFields, then calls FNSendTag or
 * FNSendTagOperation. The description lookup works the other way: it reselects the type, then
 * shows the length and description the driver returns.
 */
#include "pages/fiscal_storage/fmuFNTag.h"

#include "core/fiscal_storage/FNTagValues.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"

#include <QComboBox>
#include <QDate>
#include <QTime>

namespace {

// The codes are stored as item data and the list is not in numeric order: 11 sits between 3 and 5,
// and 4 and 10 are absent. A row index is therefore not the code, so code is always read through
// itemData.
TCodedItems tagTypes()
{
    return {
        {0, TfmFNTag::tr("0. Тип Byte")},
        {1, TfmFNTag::tr("1. Тип Uint16")},
        {2, TfmFNTag::tr("2. Тип UInt32")},
        {3, TfmFNTag::tr("3. Тип VLN")},
        {11, TfmFNTag::tr("11. Тип FVLN")},
        {5, TfmFNTag::tr("5. Тип \"битовое поле\"")},
        {6, TfmFNTag::tr("6. Тип UnixTime\"")},
        {7, TfmFNTag::tr("7. Тип \"строка\"\"")},
        {8, TfmFNTag::tr("8. Тип STLV")},
        {9, TfmFNTag::tr("9. Тип ByteArray")},
    };
}

} // namespace

TfmFNTag::TfmFNTag(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNTag"));
    setWindowTitle(tr("Теги ОФД"));
    BuildControlsOrDefer();
}

void TfmFNTag::BuildControls()
{
    // Changing the type refreshes which value controls are enabled.
    const TFieldRow types = CodedCombo({.name = cbTagType, .caption = tr("Тип тега:"), .hint = "TagType", .value = 0,
                                        .onChange = [this] { UpdateValueFields(); }},
                                       tagTypes());

    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder fields = page.addLayout(TLayoutKind::Form);
    fields.addRow({.name = edtTagNumber, .caption = tr("Номер тега:"), .hint = "TagNumber", .value = QStringLiteral("0")});
    fields.addRow(types);
    fields.addRows({
        {.name = edtTagValueStr, .caption = tr("Значение тега строка:"), .hint = "TagValueStr", .value = QStringLiteral(" ")},
        {.name = edtTagValueInt, .caption = tr("Значение тега целое:"), .hint = "TagValueInt", .value = QStringLiteral("0")},
    });
    // The date and time pickers share one row and one hint, and are later combined into the single
    // date-time value.
    fields.addRow({.name = dtPickerDate, .caption = tr("Значение тега дата и время:"),
                   .hint = "TagValueDateTime", .value = QDate::currentDate(), .options = FieldOption::CalendarPopup},
                  {.name = dtPickerTime, .hint = "TagValueDateTime", .value = QTime::currentTime()});
    fields.addRows({
        {.name = edtTagVAlueFVLN, .caption = tr("Значение тега FVLN:"), .hint = "TagValueFVLND", .value = QStringLiteral("0")},
        {.name = edtTagValueBin, .caption = tr("Значение тега BIN:"), .hint = "TagValueBin", .value = QStringLiteral("0")},
        {.name = edtTagValueLength, .caption = tr("Длина значеня тега, байт:"), .hint = "TagValueLength",
         .value = QStringLiteral("0")},
        {.name = edtTagDescription, .caption = tr("Описание:"), .hint = "TagDescription", .options = FieldOption::ReadOnly},
    });

    TPageBuilder buttons = page.addLayout(TLayoutKind::Grid);
    buttons.fillRows(2);
    buttons.addButtons({
        {"btnFNSendTag", tr("Отправить тег"), "FNSendTag", [this] { btnFNSendTagClick(); }},
        {"btnSendTagOperation", tr("Отпр. тег привязанный к операции"), "FNSendTagOperation",
         [this] { btnSendTagOperationClick(); }},
        {"btnFNGetTagDescription", tr("Получить описание тега"), "FNGetTagDescription",
         [this] { btnFNGetTagDescriptionClick(); }},
        {"btnSetCurrent", tr("Текущие дата и время"), nullptr, [this] { btnSetCurrentClick(); }},
    });
    page.addStretch();
    // Sets the initial enabled state once every control exists. FormShow repeats this each time
    // the page is shown.
    UpdateValueFields();
}

void TfmFNTag::FormShow()
{
    UpdateValueFields();
}

// Returns the code stored with the selected row, so row 4 ("11. Тип FVLN") gives 11. With no
// selection (index -1) it throws instead of returning a code.
int TfmFNTag::SelectedTypeCode() const
{
    const auto *types = FControls.get(cbTagType);
    const int index = types->currentIndex();
    if (index < 0)
        throw Exception(tr("Индекс списка вне допустимого диапазона (%1)").arg(index));
    return types->itemData(index).toInt();
}

void TfmFNTag::UpdateValueFields()
{
    // Returns quietly when nothing is selected, so a change notification on an empty list does not
    // hit the throw in SelectedTypeCode.
    if (FControls.index(cbTagType) < 0)
        return;
    const std::optional<unsigned> enabled = TagValueFieldsOfType(SelectedTypeCode());
    // For a type with no known field set, the controls keep their current enabled states.
    if (!enabled)
        return;
    // A control is enabled only if its bit is in the mask. Both pickers carry the DateTime bit, so
    // they switch together.
    for (const auto &[field, control] : ValueControls())
        control->setEnabled((*enabled & field) != 0);
}

std::array<std::pair<unsigned, QWidget *>, 7> TfmFNTag::ValueControls() const
{
    return {{
        {TagValueField::Int, FControls.get(edtTagValueInt)},
        {TagValueField::Str, FControls.get(edtTagValueStr)},
        {TagValueField::FVLN, FControls.get(edtTagVAlueFVLN)},
        {TagValueField::Bin, FControls.get(edtTagValueBin)},
        {TagValueField::Length, FControls.get(edtTagValueLength)},
        {TagValueField::DateTime, FControls.get(dtPickerDate)},
        {TagValueField::DateTime, FControls.get(dtPickerTime)},
    }};
}

void TfmFNTag::PutFields(TDriver &d)
{
    TTagFields fields;
    fields.Number = FControls.text(edtTagNumber);
    fields.Type = SelectedTypeCode();
    // Enabled is built from the controls' current states, which reflect the last UpdateValueFields
    // call. The type is not consulted again here.
    for (const auto &[field, control] : ValueControls())
        if (control->isEnabled())
            fields.Enabled |= field;
    // Every value is copied whether or not its control is enabled. Only Enabled records which
    // values apply.
    fields.Int = FControls.text(edtTagValueInt);
    fields.Str = FControls.text(edtTagValueStr);
    fields.FVLN = FControls.text(edtTagVAlueFVLN);
    fields.Bin = FControls.text(edtTagValueBin);
    fields.Length = FControls.text(edtTagValueLength);
    fields.Date = FControls.date(dtPickerDate);
    fields.Time = FControls.time(dtPickerTime);
    PutTagFields(d, fields);
}

void TfmFNTag::btnFNSendTagClick()
{
    runHandler([&](TDriver &d) {
        PutFields(d);
        d.FNSendTag();
    });
}

void TfmFNTag::btnSendTagOperationClick()
{
    runHandler([&](TDriver &d) {
        PutFields(d);
        d.FNSendTagOperation();
    });
}

void TfmFNTag::btnFNGetTagDescriptionClick()
{
    runHandler([&](TDriver &d) {
        d.put_TagNumber(StrToInt(FControls.text(edtTagNumber)));
        Check(d.FNGetTagDescription());
        auto *types = FControls.get(cbTagType);
        // findData gives -1 for a code the list lacks, and setCurrentIndex(-1) then leaves nothing
        // selected.
        types->setCurrentIndex(types->findData(d.get_TagType()));
        if (types->currentIndex() < 0)
            SelectedTypeCode(); // a type the list lacks: the list-index error, the fields keep their values
        // Reached only for a listed type. It sets the value controls for that type before the
        // length and description are filled in.
        UpdateValueFields();
        FControls.setText(edtTagValueLength, QString::number(d.get_TagValueLength()));
        FControls.setText(edtTagDescription, d.get_TagDescription());
    });
}

// Only fills the pickers with the current date and time. No driver command is sent.
void TfmFNTag::btnSetCurrentClick()
{
    FControls.setDate(dtPickerDate, QDate::currentDate());
    FControls.setTime(dtPickerTime, QTime::currentTime());
}
