#pragma once

#include "wizard/frame/ParamPage.h"

class QListWidget;

namespace wizard {

// Whether the user is a legal entity or a sole proprietor.
class TfmSelectClientType final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSelectClientType(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    void BuildControls() override;
    QListWidget *listBox = nullptr;
};

} // namespace wizard
