#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

class QProgressBar;

// "SD-карта": copies a loader or firmware file onto the register's SD card, or formats the card.
class TfmSDCard final : public TPage
{
    Q_OBJECT
public:
    explicit TfmSDCard(QWidget *owner = nullptr);
    void EnableButtons(bool value) override;

private:
    void BuildControls() override;
    void ChooseAndWriteFile(int32_t fileType);
    void WriteFile(const QString &fileName, int32_t fileType);
    void btnFormatSDCardClick();
    void ShowProgress(int percent);

    // The controls, each named once.
    static constexpr TLabelId lblLoading{"lblLoading"};
    static constexpr TLabelId lblSuccess{"lblSuccess"};
    static constexpr TButtonId btnStop{"btnStop"};
    TPageControls FControls{this};
    QProgressBar *Progress;
    bool FStopFlag = false;
};
