#pragma once

#include "core/service/ServiceLoops.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class TMemoReport;

// The register list pages: a memo, their reading buttons and "Прервать", enabled only while a list runs.
class TRegisterListPage : public TPage
{
    Q_OBJECT
public:
    void EnableButtons(bool value) override;

protected:
    // The memo with the page's buttons and "Прервать" below them, laid out when the page is built.
    TRegisterListPage(QWidget *owner, std::initializer_list<TButtonRow> buttons);
    void BuildControls() override;

    using TRegisterList = bool (*)(TDriver &driver, TMemoReport &report, const TLoopEvents &events);
    // Clears the memo and runs the list into it; a complete list is shown from its first line.
    void RunList(TRegisterList list);

    // The controls, each named once.
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TButtonId btnStop{"btnStop"};
    TPageControls FControls{this};

private:
    QList<TButtonRow> FButtons;
    bool FStopFlag = false;
};
