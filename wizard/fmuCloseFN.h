#pragma once

#include "core/wizard/X5File.h"
#include "wizard/ParamPage.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace wizard {

// Closes the FN archive as soon as it is shown and reports the outcome; in X5 mode it offers the chain's
// closing report file.
class TfmCloseFN final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmCloseFN(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void btnSaveX5Click();
    void showX5Controls(bool visible);

    TX5CloseFNRec FX5Params;
    QLabel *lblStatus = nullptr;
    QLabel *lblX5FactoryCode = nullptr;
    QLineEdit *edtX5FactoryCode = nullptr;
    QPushButton *btnSaveX5 = nullptr;
};

} // namespace wizard
