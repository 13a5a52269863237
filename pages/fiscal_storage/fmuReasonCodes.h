#pragma once

#include "toolkit/BaseForm.h"
#include "toolkit/FirstUseControls.h"
#include "toolkit/PageBuilder.h"

#include <QList>

#include <array>

#include <cstdint>

class QCheckBox;
class QEventLoop;
class QScrollArea;

// The dialog that edits the mask of reasons for changing the registration data, one box per reason.
// Created once at start; its boxes, made when the dialog is first used, keep their states in the settings under
// "fmReasonCodes".
class TfmReasonCodes final : public TBaseForm
{
    Q_OBJECT
public:
    explicit TfmReasonCodes(QWidget *parent = nullptr);
    ~TfmReasonCodes() override;

    void SetCode(uint32_t value);
    uint32_t GetCode();
    // Shows the dialog modally; true when it was closed with OK.
    bool ShowModal();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The boxes and their saved states, on first use.
    void BuildControls();
    QCheckBox *FindCheckBox(int bit) const;
    void btnOkClick();

    // One box per reason, in the order of the reason table.
    static constexpr std::array<TCheckId, 23> chkReasons{{
        {"chk0"}, {"chk1"}, {"chk2"}, {"chk3"}, {"chk4"}, {"chk5"}, {"chk6"}, {"chk7"},
        {"chk8"}, {"chk9"}, {"chk10"}, {"chk11"}, {"chk12"}, {"chk13"}, {"chk14"}, {"chk15"},
        {"chk16"}, {"chk17"}, {"chk18"}, {"chk19"}, {"chk20"}, {"chk21"}, {"chk22"},
    }};

    QScrollArea *scrlbx = nullptr;
    QList<QCheckBox *> FCheckBoxes;
    QEventLoop *FLoop = nullptr;
    bool FAccepted = false;
    TFirstUseControls FControls;
};

// The dialog created at start; nullptr before it exists and after it is gone.
TfmReasonCodes *fmReasonCodes();
