#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class TMemoReport;
class TZelfa;

// "Отчеты": the register's reports, opening the shift and the report on the state of settlements.
class TfmReports final : public TPage
{
    Q_OBJECT
public:
    explicit TfmReports(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    // Clears the memo and runs the body as a page handler.
    void runReport(const std::function<void(TDriver &, TMemoReport &)> &body);
    void runPrintReport(int32_t (TZelfa::*operation)());
    void openSession(TDriver &driver, TMemoReport &report);
    void calculationStateReport(TDriver &driver, TMemoReport &report);

    TPageControls FControls{this};
};
