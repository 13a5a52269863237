#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Запросы": status queries of the register written as plain-text reports into a memo.
class TfmDeviceStatus final : public TPage
{
    Q_OBJECT
public:
    explicit TfmDeviceStatus(QWidget *owner = nullptr);

private:
    void BuildControls() override;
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

    // The controls, each named once.
    static constexpr TMemoId Memo{"Memo"};
    TPageControls FControls{this};
};
