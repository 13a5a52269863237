#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

namespace wizard {

// The state check before a registration, a re-registration and the archive closing: the shift must be
// closed and no document may wait for the OFD; it also compares the register's clock with the computer's.
class TfmCheckStatus : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmCheckStatus(QWidget *parent = nullptr);

    void FormShow() override;
    void RefreshState();

private:
    void BuildControls() override;
    void btnCloseSessionClick();
    void btnSyncDateTimeClick();
    void btnSkipClick();

    // The controls, each named once.
    static constexpr TLabelId lblOFDStatus{"lblOFDStatus"};
    static constexpr TLabelId lblTimeKKT{"lblTimeKKT"};
    static constexpr TLabelId lblTimePC{"lblTimePC"};
    static constexpr TLabelId lblTimeDiff{"lblTimeDiff"};
    static constexpr TButtonId btnUpdataState{"btnUpdataState"};
    static constexpr TButtonId btnCloseSession{"btnCloseSession"};
    static constexpr TButtonId btnSkip{"btnSkip"};
    static constexpr TButtonId btnSyncDateTime{"btnSyncDateTime"};
    TPageControls FControls{this};
};

class TFmCheckStatusBeforeRegistration final : public TfmCheckStatus
{
    Q_OBJECT

public:
    explicit TFmCheckStatusBeforeRegistration(QWidget *parent = nullptr);
    void Next() override;
};

class TFmCheckStatusBeforeReRegistration final : public TfmCheckStatus
{
    Q_OBJECT

public:
    explicit TFmCheckStatusBeforeReRegistration(QWidget *parent = nullptr);
    void Next() override;
};

class TFmCheckStatusBeforeCloseFN final : public TfmCheckStatus
{
    Q_OBJECT

public:
    explicit TFmCheckStatusBeforeCloseFN(QWidget *parent = nullptr);
    void Next() override;
};

} // namespace wizard
