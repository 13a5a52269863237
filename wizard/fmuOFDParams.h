#pragma once

#include "toolkit/PageBuilder.h"
#include "core/wizard/OFDTemplate.h"
#include "wizard/ParamPage.h"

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
    TOFDValues Values() const;
    void SetValues(const TOFDValues &values);
    void cbTemplateChange(int index);
    void btnOpenFileClick();
    void btnSaveFileClick();

    TPageControls FControls{this};

    // The values read from the register when the page was last shown, for "--Выбрать шаблон--".
    TOFDValues FDefValues;
    QStringList FFileList;
};

} // namespace wizard
