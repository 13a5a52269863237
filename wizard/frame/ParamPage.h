#pragma once

#include "core/wizard/ParamPageClass.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace wizard {

class TParamPages;

// A step of the wizard. A page validates and stores its input in Next, which sets the controller's
// NextPageClass; raising an exception keeps the wizard on the page.
class TParamPage : public QWidget
{
    Q_OBJECT

public:
    explicit TParamPage(QWidget *parent = nullptr);
    ~TParamPage() override;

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

private:
    friend class TParamPages;
    TParamPages *FOwner = nullptr;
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
