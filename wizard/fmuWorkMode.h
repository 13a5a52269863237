#pragma once

#include "wizard/ParamPage.h"

#include <QList>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wizard {

// Tax systems, work modes, agent kinds, the automatic device's number, the re-registration reasons and
// the register's time zone.
class TfmWorkMode final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmWorkMode(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

    // A group of boxes standing for the bits of one mask, indexed by bit number (null: no box).
    using BitBoxes = QList<QCheckBox *>;

private:
    void UpdateAutomatState();
    void btnSelectReasonCodesClick();

    BitBoxes FTaxBoxes;
    BitBoxes FWorkModeBoxes;
    BitBoxes FWorkModeExBoxes;
    BitBoxes FAgentBoxes;
    QLabel *lblAgent = nullptr;
    QLineEdit *edtAutomatNumber = nullptr;
    QLabel *lblReasonCode = nullptr;
    QComboBox *cbReasonCode = nullptr;
    QLabel *lblReasonCodexEx = nullptr;
    QLineEdit *edtReasonCodes = nullptr;
    QPushButton *btnSelectReasonCodes = nullptr;
    QComboBox *cbTimeZone = nullptr;
};

} // namespace wizard
