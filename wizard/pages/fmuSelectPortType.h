#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

class QListWidget;

namespace wizard {

// The connection type (serial port or TCP) and the system administrator's password for every later command.
class TfmSelectPortType final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSelectPortType(QWidget *parent = nullptr);

    void FormShow() override;
    void Next() override;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void BuildControls() override;
    QListWidget *listBox = nullptr;
    // The controls, each named once.
    static constexpr TLabelId lbl1{"lbl1"};
    static constexpr TEditId edtSysAdminPassword{"edtSysAdminPassword"};
    TPageControls FControls{this};
};

} // namespace wizard
