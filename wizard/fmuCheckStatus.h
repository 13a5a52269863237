#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"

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
    void btnCloseSessionClick();
    void btnSyncDateTimeClick();
    void btnSkipClick();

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
