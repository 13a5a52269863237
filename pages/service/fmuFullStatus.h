#pragma once

#include "shell/untPages.h"

class QPlainTextEdit;
class QPushButton;

// "Полное состояние": everything the register tells about itself in one report that can be saved.
class TfmFullStatus final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFullStatus(QWidget *owner = nullptr);

    QPlainTextEdit *Memo = nullptr;
    QPushButton *btnFullEcrStatus = nullptr;
    QPushButton *btnInterrupt = nullptr;
    QPushButton *btnSaveToFile = nullptr;

private:
    void btnFullEcrStatusClick();

    bool FStopFlag = false;
};
