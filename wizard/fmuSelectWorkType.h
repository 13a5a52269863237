#pragma once

#include "wizard/ParamPage.h"

class QLabel;
class QListWidget;

namespace wizard {

// The work to do with the register found: registration, re-registration, settlements report, archive
// closing or, when the register has OFD settings, the OFD link set-up.
class TfmSelectWorkType final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSelectWorkType(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

private:
    QLabel *lblDevice = nullptr;
    QListWidget *listBox = nullptr;
};

} // namespace wizard
