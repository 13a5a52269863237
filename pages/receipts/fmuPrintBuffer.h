#pragma once

#include "pages/receipts/PrintPageWidgets.h"
#include "shell/untPages.h"

class QComboBox;

// "Буфер": the register's print buffer, line by line or whole.
class TfmPrintBuffer final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBuffer(QWidget *owner = nullptr);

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
    // Every driver handler of the page ends with "Прервать" disabled.
    void runBufferHandler(const std::function<void(TDriver &driver)> &body);
    void btnReadBufferClick();

    bool FStopFlag = false;
};
