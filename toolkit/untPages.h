#pragma once

#include "toolkit/BaseForm.h"

#include <QList>
#include <QPointer>

#include <functional>

class QPushButton;
class TDriver;
class TPages;

enum class TChangeType { ctStart = 0, ctStop = 1 };

// Tells the main window that a page operation starts and ends. One notifier per program.
class TPageNotifier final
{
public:
    using TPageNotifyEvent = std::function<void(TPageNotifier *sender, TChangeType changeType)>;

    void setOnChange(TPageNotifyEvent handler) { FOnChange = std::move(handler); }
    void DoChange(TChangeType changeType);
    // At ctStop, why the handler failed: empty when it ran to its end or stopped at a driver's non-zero result,
    // which the driver's own result then shows. Set by the handler just before its ctStop, which clears it.
    const QString &Failure() const { return FFailure; }
    void SetFailure(QString failure) { FFailure = std::move(failure); }

private:
    TPageNotifyEvent FOnChange;
    QString FFailure;
};

TPageNotifier &PageNotifier();

// Base of every test page. A page's constructor names it (objectName = its design name, windowTitle = its
// tab text) and ends with BuildControlsOrDefer(); it runs each driver operation through runHandler().
class TPage : public TBaseForm
{
    Q_OBJECT
public:
    // What a window that defers pages does once a page's controls exist (Initialize, restoring its values).
    using TSetUpAfterBuild = std::function<void(TPage &page)>;

    // While it lives, pages created leave their controls unbuilt until ensureBuilt(), which
    // then runs the set-up: a window pays only for the pages that are shown.
    class TDeferredBuilding final
    {
    public:
        explicit TDeferredBuilding(TSetUpAfterBuild setUp);
        ~TDeferredBuilding();
        TDeferredBuilding(const TDeferredBuilding &) = delete;
        TDeferredBuilding &operator=(const TDeferredBuilding &) = delete;
    };

    explicit TPage(QWidget *owner = nullptr);
    ~TPage() override;

    // Builds the controls that were deferred, then runs the deferring window's set-up; once.
    void ensureBuilt();
    bool isBuilt() const { return !FBuildDeferred; }

    // False: ctStart, then every button disabled; True: ctStop, then every button enabled.
    void EnableButtons(bool value) override;
    // Once, after every page exists and its controls are built, before its saved values are restored.
    virtual void Initialize() {}
    // From driver state to controls: the page becomes the visible page or tab.
    virtual void UpdatePage() {}
    // From controls to driver state: the page stops being the visible page or tab.
    virtual void UpdateObject() {}
    virtual int LoadDefaults() { return 0; }
    // The page's enabling rules, applied from its current values: when the page is shown and after its
    // saved values are restored (a restored combo box index runs no handler).
    virtual void FormShow() {}

    // 0 does nothing; any other result ends the running handler silently.
    static void Check(int32_t resultCode);
    void SetOwner(TPages *owner);
    TPages *Owner() const { return FOwner; }

    // The page-handler protocol: EnableButtons(false); the body under the driver's transaction lock;
    // EnableButtons(true) whatever happened; then an error of the program's own is shown once.
    // A handler started while another one runs (a click queued during ctStart) is ignored.
    // Returns true when the body ran to its end.
    bool runHandler(const std::function<void(TDriver &driver)> &body);
    // As above; finalStep (releasing the port) runs after EnableButtons(true), whatever the body did, so
    // the status line shows the body's result and bytes. Its own failure is not shown.
    bool runHandler(const std::function<void(TDriver &driver)> &body,
                    const std::function<void(TDriver &driver)> &finalStep);
    static bool handlerRunning();

protected:
    void showEvent(QShowEvent *event) override;
    // The page's controls. A page that builds them here calls BuildControlsOrDefer() last in its constructor.
    virtual void BuildControls() {}
    void BuildControlsOrDefer();

private:
    friend class TPages;
    QPointer<QPushButton> FButton;
    TPages *FOwner = nullptr;
    bool FBuildDeferred = false;
    TSetUpAfterBuild FSetUpAfterBuild;
};

// Creates a page with the main window as its owner; the main window's page table lists these.
using TPageClass = TPage *(*)(QWidget *owner);

template <class TPageType>
TPage *CreatePage(QWidget *owner)
{
    return new TPageType(owner);
}

// Every page of the main window, in creation order; owns its pages.
class TPages final
{
public:
    TPages() = default;
    ~TPages();
    TPages(const TPages &) = delete;
    TPages &operator=(const TPages &) = delete;

    int Count() const { return FList.size(); }
    TPage *GetItem(int index) const { return FList.at(index); }
    int GetItemIndex(const TPage *page) const;
    TPage *InsertItem(TPage *page);
    void RemoveItem(TPage *page);

    // The first page, in list order, of this class or of a class derived from it; nullptr when none.
    template <class TPageType>
    TPageType *PageByClass() const
    {
        for (TPage *page : FList)
            if (auto *found = dynamic_cast<TPageType *>(page))
                return found;
        return nullptr;
    }

private:
    QList<TPage *> FList;
};
