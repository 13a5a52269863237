#pragma once

#include "core/service/ServiceLoops.h"
#include "shell/PageBuilder.h"
#include "shell/untPages.h"

class TMemoReport;

// The register list pages: a memo, their reading buttons and "Прервать", enabled only while a list runs.
class TRegisterListPage : public TPage
{
    Q_OBJECT
public:
    void EnableButtons(bool value) override;

protected:
    // Lays out the memo with the page's buttons and "Прервать" below them.
    TRegisterListPage(QWidget *owner, std::initializer_list<TButtonRow> buttons);

    using TRegisterList = bool (*)(TDriver &driver, TMemoReport &report, const TLoopEvents &events);
    // Clears the memo and runs the list into it; a complete list is shown from its first line.
    void RunList(TRegisterList list);

    TPageControls FControls{this};

private:
    bool FStopFlag = false;
};
