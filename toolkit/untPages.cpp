#include "untPages.h"

#include "driver/untDriver.h"
#include "core/Guard.h"
#include "toolkit/Guarded.h"

#include <QPushButton>
#include <QScopeGuard>

#include <optional>
#include <utility>

void TPageNotifier::DoChange(TChangeType changeType)
{
    // A failure belongs to the one handler whose end is told now.
    const auto told = qScopeGuard([this] { FFailure.clear(); });
    if (FOnChange)
        FOnChange(this, changeType);
}

TPageNotifier &PageNotifier()
{
    static TPageNotifier notifier;
    return notifier;
}

namespace {

bool gHandlerRunning = false;
// The set-up of the innermost deferring scope; empty when pages build at once.
std::optional<TPage::TSetUpAfterBuild> gDeferredSetUp;

// Marks the page busy for one handler; the final step runs whatever ends the body.
class BusyScope final
{
public:
    explicit BusyScope(TPage &page)
        : FPage(page)
    {
        gHandlerRunning = true;
        FPage.EnableButtons(false);
    }
    ~BusyScope()
    {
        try {
            PageNotifier().SetFailure(FFailure);
            FPage.EnableButtons(true);
        } catch (...) {
            // The status line swallows its own failures; nothing else here throws.
        }
        gHandlerRunning = false;
    }
    void failed(const TFailure &failure)
    {
        if (!failure.aborted)
            FFailure = failure.message;
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    TPage &FPage;
    QString FFailure;
};

// Runs after the busy scope has ended, on unwinding as well.
class FinalStep final
{
public:
    explicit FinalStep(const std::function<void(TDriver &driver)> &step)
        : FStep(step)
    {
    }
    ~FinalStep()
    {
        if (!FStep)
            return;
        try {
            DriverTransaction transaction;
            FStep(transaction.driver());
        } catch (...) {
            // A port that stays held shows itself at the next lock.
        }
    }
    FinalStep(const FinalStep &) = delete;
    FinalStep &operator=(const FinalStep &) = delete;

private:
    const std::function<void(TDriver &driver)> &FStep;
};

} // namespace

TPage::TPage(QWidget *owner)
    : TBaseForm(owner)
{
}

TPage::~TPage()
{
    SetOwner(nullptr);
}

TPage::TDeferredBuilding::TDeferredBuilding(TSetUpAfterBuild setUp)
{
    Q_ASSERT(!gDeferredSetUp);
    gDeferredSetUp = std::move(setUp);
}

TPage::TDeferredBuilding::~TDeferredBuilding()
{
    gDeferredSetUp.reset();
}

void TPage::BuildControlsOrDefer()
{
    if (gDeferredSetUp) {
        FBuildDeferred = true;
        FSetUpAfterBuild = *gDeferredSetUp;
    } else {
        BuildControls();
    }
}

void TPage::ensureBuilt()
{
    if (!FBuildDeferred)
        return;
    FBuildDeferred = false;
    const TSetUpAfterBuild setUp = std::exchange(FSetUpAfterBuild, {});
    BuildControls();
    if (setUp)
        setUp(*this);
}

void TPage::EnableButtons(bool value)
{
    PageNotifier().DoChange(value ? TChangeType::ctStop : TChangeType::ctStart);
    const QList<QPushButton *> buttons = FormButtons(this);
    for (QPushButton *button : buttons) {
        if (!value) {
            if (button->hasFocus())
                FButton = button;
            button->setEnabled(false);
        } else {
            button->setEnabled(true);
            if (button == FButton)
                button->setFocus();
        }
    }
}

void TPage::showEvent(QShowEvent *event)
{
    TBaseForm::showEvent(event);
    if (isBuilt())
        runGuarded([this] { FormShow(); }, this);
}

void TPage::Check(int32_t resultCode)
{
    TDriver::Check(resultCode);
}

void TPage::SetOwner(TPages *owner)
{
    if (FOwner)
        FOwner->RemoveItem(this);
    if (owner)
        owner->InsertItem(this);
}

bool TPage::handlerRunning()
{
    return gHandlerRunning;
}

bool TPage::runHandler(const std::function<void(TDriver &driver)> &body)
{
    return runHandler(body, {});
}

bool TPage::runHandler(const std::function<void(TDriver &driver)> &body,
                       const std::function<void(TDriver &driver)> &finalStep)
{
    if (gHandlerRunning)
        return false;
    std::optional<TFailure> failure;
    const bool ended = runGuarded(
        [this, &body, &finalStep, &failure] {
            const FinalStep last(finalStep);
            BusyScope busy(*this);
            failure = RunCatching([&body] {
                DriverTransaction transaction;
                body(transaction.driver());
            });
            if (failure)
                busy.failed(*failure);
        },
        this);
    if (failure)
        ShowFailure(*failure, this);
    return ended && !failure;
}

TPages::~TPages()
{
    // Each page leaves the list through its destructor; a group page takes its tab pages with it.
    while (!FList.isEmpty())
        delete FList.first();
}

int TPages::GetItemIndex(const TPage *page) const
{
    return FList.indexOf(page);
}

TPage *TPages::InsertItem(TPage *page)
{
    FList.append(page);
    page->FOwner = this;
    return page;
}

void TPages::RemoveItem(TPage *page)
{
    page->FOwner = nullptr;
    FList.removeOne(page);
}
