#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Буфер": the register's print buffer, line by line or whole.
class TfmPrintBuffer final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBuffer(QWidget *owner = nullptr);
    // "Прервать" is enabled only while its loop runs.
    void EnableButtons(bool value) override;

private:
    void BuildControls() override;
    void btnReadLineCountClick();
    void btnReadLineClick();
    void btnReadBufferClick();
    void addOutputLine(const QString &line);

    TPageControls FControls{this};
    bool FStopFlag = false;
};
