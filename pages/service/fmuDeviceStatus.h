#pragma once

#include "shell/untPages.h"

class QPlainTextEdit;
class QPushButton;

// "Запросы": status queries of the register written as plain-text reports into a memo.
class TfmDeviceStatus final : public TPage
{
    Q_OBJECT
public:
    explicit TfmDeviceStatus(QWidget *owner = nullptr);

    QPlainTextEdit *Memo = nullptr;
    QPushButton *btnEcrStatus = nullptr;
    QPushButton *btnShortEcrStatus = nullptr;
    QPushButton *btnDeviceMetrics = nullptr;
    QPushButton *btnGetModelParams = nullptr;
    QPushButton *btnErrorList = nullptr;
    QPushButton *btnDriverVersion = nullptr;
    QPushButton *btnResetPrinter = nullptr;
    QPushButton *btnTables = nullptr;
    QPushButton *btnSerial = nullptr;

private:
    void btnEcrStatusClick();
    void btnShortEcrStatusClick();
    void btnDeviceMetricsClick();
    void btnGetModelParamsClick();
    void btnErrorListClick();
    void btnDriverVersionClick();
    void btnResetPrinterClick();
    void btnTablesClick();
    void btnSerialClick();

    // Clears the memo, runs the query, and shows what it wrote (also after a silent stop).
    void runReport(const std::function<void(TDriver &driver, QStringList &lines)> &query);
};
