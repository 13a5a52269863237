#pragma once

#include "core/service/ServiceLoops.h"
#include "shell/untPages.h"

class QPlainTextEdit;
class QPushButton;
class TMemoReport;

// The register list pages: a memo, their reading buttons and "Прервать", enabled only while a list runs.
class TRegisterListPage : public TPage
{
    Q_OBJECT
public:
    explicit TRegisterListPage(QWidget *owner = nullptr);

    void EnableButtons(bool value) override;

    QPlainTextEdit *Memo = nullptr;
    QPushButton *btnStop = nullptr;

protected:
    using TRegisterList = bool (*)(TDriver &driver, TMemoReport &report, const TLoopEvents &events);
    // Clears the memo and runs the list into it; a complete list is shown from its first line.
    void RunList(TRegisterList list);
    // Lays out the memo with the given buttons and "Прервать" below them.
    void LayOut(const QList<QPushButton *> &buttons);

    bool FStopFlag = false;
};
