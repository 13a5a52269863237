#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <array>
#include <utility>

// "Теги ОФД": one tag of any type sent to the document or the last item, and a tag's description.
class TfmFNTag final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNTag(QWidget *owner = nullptr);

    void btnFNSendTagClick();
    void btnSendTagOperationClick();
    void btnFNGetTagDescriptionClick();
    void btnSetCurrentClick();
    // Only the value fields of the selected type are enabled.
    void UpdateValueFields();

protected:
    void FormShow() override;

private:
    void BuildControls() override;
    // The code the selected type carries; with no type selected, the list-index error.
    int SelectedTypeCode() const;
    void PutFields(TDriver &driver);
    // The value fields, each with the value kind it holds.
    std::array<std::pair<unsigned, QWidget *>, 7> ValueControls() const;

    // The controls, each named once.
    static constexpr TComboId cbTagType{"cbTagType"};
    static constexpr TEditId edtTagNumber{"edtTagNumber"};
    static constexpr TEditId edtTagValueStr{"edtTagValueStr"};
    static constexpr TEditId edtTagValueInt{"edtTagValueInt"};
    static constexpr TDateId dtPickerDate{"dtPickerDate"};
    static constexpr TTimeId dtPickerTime{"dtPickerTime"};
    static constexpr TEditId edtTagVAlueFVLN{"edtTagVAlueFVLN"};
    static constexpr TEditId edtTagValueBin{"edtTagValueBin"};
    static constexpr TEditId edtTagValueLength{"edtTagValueLength"};
    static constexpr TEditId edtTagDescription{"edtTagDescription"};
    TPageControls FControls{this};
};
