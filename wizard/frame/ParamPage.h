#pragma once

#include "core/wizard/ParamPageClass.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace wizard {

class TParamPages;

// A step of the wizard. A page validates and stores its input in Next, which sets the controller's
// NextPageClass; raising an exception keeps the wizard on the page.
// A page's constructor names it (objectName, windowTitle as the step's title) and ends with
// BuildControlsOrDefer(): the controls come at once, or, for a page created while a TDeferredBuilding
// lives, when ensureBuilt() is first called.
class TParamPage : public QWidget
{
    Q_OBJECT

public:
    // While it lives, pages created leave their controls unbuilt until ensureBuilt(): the wizard pays only
    // for the pages it shows.
    class TDeferredBuilding final
    {
    public:
        TDeferredBuilding();
        ~TDeferredBuilding();
        TDeferredBuilding(const TDeferredBuilding &) = delete;
        TDeferredBuilding &operator=(const TDeferredBuilding &) = delete;
    };

    explicit TParamPage(QWidget *parent = nullptr);
    ~TParamPage() override;

    // Builds the controls that were deferred; once.
    void ensureBuilt();
    bool isBuilt() const { return !FBuildDeferred; }

    TParamPages *Owner() const { return FOwner; }
    // Leaves the list the page is in and joins the given one (none: leaves only).
    void SetOwner(TParamPages *owner);

    // The page to return to on Prev; empty until the page is first reached by Next.
    TParamPage *PrevPage = nullptr;

    virtual QString Info() const { return {}; }
    virtual void CloseEvent() {}
    virtual void Next() {}
    virtual void Prev() {}
    virtual void UpdatePage() {}
    virtual void SetDefaults() {}
    virtual void UpdateObject() {}
    virtual void Home() {}
    // Reads what the page shows each time it is shown; the frame reports what it raises.
    virtual void FormShow() {}

protected:
    // The page's controls and what works on them (timers, listeners).
    virtual void BuildControls() {}
    void BuildControlsOrDefer();

private:
    friend class TParamPages;
    TParamPages *FOwner = nullptr;
    bool FBuildDeferred = false;
};

// The ordered list of the wizard's pages and their only owner: freeing the list frees every page.
class TParamPages final
{
public:
    TParamPages() = default;
    ~TParamPages();
    TParamPages(const TParamPages &) = delete;
    TParamPages &operator=(const TParamPages &) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    TParamPage *Items(int index) const { return FList.at(static_cast<std::size_t>(index)); }
    int IndexOf(const TParamPage *page) const;
    int Add(TParamPage *page);
    void Remove(TParamPage *page);
    // The first page, in list order, of the class or of a class derived from it; null when none.
    TParamPage *PageByClass(const TParamPageClass &pageClass) const;
    int PageIndexByClass(const TParamPageClass &pageClass) const;
    int PageIndexByTag(int tag) const;

    void CloseEvent();
    void UpdatePage();
    void UpdateObject();

private:
    std::vector<TParamPage *> FList;
};

// The component tag of a page, kept as a dynamic property of the widget.
int PageTag(const TParamPage &page);
void SetPageTag(TParamPage &page, int tag);

} // namespace wizard
