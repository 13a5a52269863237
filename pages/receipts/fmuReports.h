#pragma once

#include "shell/untPages.h"

class QPlainTextEdit;
class QPushButton;
class TMemoReport;

// "Отчеты": the register's reports, opening the shift and the report on the state of settlements.
class TfmReports final : public TPage
{
    Q_OBJECT
public:
    explicit TfmReports(QWidget *owner = nullptr);

    QPlainTextEdit *Memo = nullptr;

private:
    // Clears the memo and runs the body as a page handler.
    void runReport(const std::function<void(TDriver &, TMemoReport &)> &body);
    void openSession(TDriver &driver, TMemoReport &report);
    void calculationStateReport(TDriver &driver, TMemoReport &report);
};
