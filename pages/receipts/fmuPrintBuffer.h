#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

class QComboBox;

// "Буфер": the register's print buffer, line by line or whole.
class TfmPrintBuffer final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBuffer(QWidget *owner = nullptr);
    // "Прервать" is enabled only while its loop runs.
    void EnableButtons(bool value) override;

    QSpinBox *seLineNumber = nullptr;
    QComboBox *cbPrintBufferFormat = nullptr;
    QPlainTextEdit *memOutput = nullptr;
    QPushButton *btnReadLineCount = nullptr;
    QPushButton *btnReadLine = nullptr;
    QPushButton *btnReadBuffer = nullptr;
    QPushButton *btnClearPrintBuffer = nullptr;
    QPushButton *btnClear = nullptr;
    QPushButton *btnStop = nullptr;

private:
    void btnReadBufferClick();

    bool FStopFlag = false;
};
