#pragma once

#include "toolkit/PageBuilder.h"
#include "core/wizard/OFDTemplate.h"
#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

#include <QStringList>

namespace wizard {

// The OFD's data for the registration, prefilled from the record or the register, loaded from and saved
// to OFD templates.
class TfmOFDParams final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmOFDParams(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

    void LoadTemplate(const QString &fileName);
    void SaveTemplate(const QString &fileName);

private:
    void BuildControls() override;
    TOFDValues Values() const;
    void SetValues(const TOFDValues &values);
    void cbTemplateChange(int index);
    void btnOpenFileClick();
    void btnSaveFileClick();

    // The controls, each named once.
    static constexpr TComboId cbTemplate{"cbTemplate"};
    static constexpr TEditId edtOFDServer{"edtOFDServer"};
    static constexpr TEditId edtOFDPort{"edtOFDPort"};
    static constexpr TEditId edtOFDName{"edtOFDName"};
    static constexpr TEditId edtOFDUrl{"edtOFDUrl"};
    static constexpr TEditId edtINNOFD{"edtINNOFD"};
    static constexpr TEditId edtTaxOfficeURL{"edtTaxOfficeURL"};
    static constexpr TLabelId lblServerKM{"lblServerKM"};
    static constexpr TEditId edtServerKM{"edtServerKM"};
    static constexpr TLabelId lblPortKM{"lblPortKM"};
    static constexpr TEditId edtPortKM{"edtPortKM"};
    static constexpr TEditId edtSenderEmail{"edtSenderEmail"};
    static constexpr TLabelId lblHint{"lblHint"};
    TPageControls FControls{this};

    // The values read from the register when the page was last shown, for "--Выбрать шаблон--".
    TOFDValues FDefValues;
    QStringList FFileList;
};

} // namespace wizard
