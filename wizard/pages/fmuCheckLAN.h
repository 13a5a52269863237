#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

#include <memory>

class QTimer;

namespace wizard {

class TCheckLANWorkTask;

// Tests the register's network link in the background each time the page is shown and on "Повторить";
// a timer copies the task's text to the page. The Ethernet and RNDIS check pages differ only in caption.
class TfmCheckLAN : public TParamPage
{
    Q_OBJECT

public:
    ~TfmCheckLAN() override;

    void FormShow() override;
    void Next() override;
    void CloseEvent() override;

    TCheckLANWorkTask &Task() const { return *FTask; }

protected:
    TfmCheckLAN(const QString &name, const QString &caption, QWidget *parent);

private:
    void BuildControls() override;
    void Start();
    void UpdateView();
    void TaskCompleted();

    // The controls, each named once.
    static constexpr TLabelId lblStatus{"lblStatus"};
    static constexpr TButtonId btnStart{"btnStart"};
    static constexpr TButtonId btnStop{"btnStop"};
    TPageControls FControls{this};
    QTimer *Timer = nullptr;
    std::unique_ptr<TCheckLANWorkTask> FTask;
};

} // namespace wizard
