#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Контрольная лента": prints every document of a shift from the receipt database, or lists the shift's
// receipts with their totals.
class TfmDBSession final : public TPage
{
    Q_OBJECT
public:
    explicit TfmDBSession(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnDBPrintKLClick();
    void btn1Click();
    // Queries the shift, then asks for the next document until the end code, an error or "Прервать",
    // handing each one to onDocument; onEnd gets the number of documents inside the same handler.
    void WalkSession(const std::function<int32_t(TDriver &d)> &next, const std::function<void(TDriver &d)> &onDocument,
                     const std::function<void(TDriver &d, int documents)> &onEnd);

    TPageControls FControls{this};
    bool FStopFlag = false;
};
