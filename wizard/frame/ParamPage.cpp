/*
 * Holds the page base and the page list. A process-wide flag lets pages created under a
 * TDeferredBuilding postpone BuildControls until ensureBuilt. The list owns and frees its pages,
 * while each page removes itself from its owner. Page tags live in a dynamic property.
 */
#include "wizard/frame/ParamPage.h"

#include <QVariant>

#include <algorithm>

namespace wizard {

namespace {

constexpr const char *TagProperty = "tag";
// One flag serves all pages; the assert forbids nesting two TDeferredBuilding scopes.
bool gDeferBuilding = false;

} // namespace

TParamPage::TDeferredBuilding::TDeferredBuilding()
{
    Q_ASSERT(!gDeferBuilding);
    gDeferBuilding = true;
}

TParamPage::TDeferredBuilding::~TDeferredBuilding()
{
    gDeferBuilding = false;
}

TParamPage::TParamPage(QWidget *parent) : QWidget(parent) {}

TParamPage::~TParamPage()
{
    SetOwner(nullptr);
}

void TParamPage::BuildControlsOrDefer()
{
    // The flag is read when the constructor calls this, so only pages created inside the scope
    // defer.
    if (gDeferBuilding)
        FBuildDeferred = true;
    else
        BuildControls();
}

void TParamPage::ensureBuilt()
{
    if (!FBuildDeferred)
        return;
    // Cleared first, so a nested ensureBuilt during BuildControls returns at once.
    FBuildDeferred = false;
    BuildControls();
}

void TParamPage::SetOwner(TParamPages *owner)
{
    // Giving the current owner again moves the page to the list's end.
    if (FOwner != nullptr)
        FOwner->Remove(this);
    if (owner != nullptr)
        owner->Add(this);
}

TParamPages::~TParamPages()
{
    // Deleting the front runs ~TParamPage, whose SetOwner(nullptr) erases it from FList, so Count
    // falls by one each round.
    while (Count() > 0)
        delete FList.front();
}

int TParamPages::IndexOf(const TParamPage *page) const
{
    const auto found = std::find(FList.cbegin(), FList.cend(), page);
    return found == FList.cend() ? -1 : static_cast<int>(found - FList.cbegin());
}

int TParamPages::Add(TParamPage *page)
{
    FList.push_back(page);
    page->FOwner = this;
    return Count() - 1;
}

void TParamPages::Remove(TParamPage *page)
{
    page->FOwner = nullptr;
    // std::erase removes every copy, so a page added twice leaves entirely.
    std::erase(FList, page);
}

int TParamPages::PageIndexByClass(const TParamPageClass &pageClass) const
{
    const auto found = std::find_if(FList.cbegin(), FList.cend(),
                                    [&pageClass](const TParamPage *page) { return pageClass.matches(*page); });
    return found == FList.cend() ? -1 : static_cast<int>(found - FList.cbegin());
}

TParamPage *TParamPages::PageByClass(const TParamPageClass &pageClass) const
{
    const int index = PageIndexByClass(pageClass);
    return index < 0 ? nullptr : Items(index);
}

int TParamPages::PageIndexByTag(int tag) const
{
    // A page never tagged reads 0, so it matches tag 0.
    const auto found = std::find_if(FList.cbegin(), FList.cend(),
                                    [tag](const TParamPage *page) { return PageTag(*page) == tag; });
    return found == FList.cend() ? -1 : static_cast<int>(found - FList.cbegin());
}

void TParamPages::CloseEvent()
{
    for (TParamPage *page : FList)
        page->CloseEvent();
}

void TParamPages::UpdatePage()
{
    for (TParamPage *page : FList)
        page->UpdatePage();
}

void TParamPages::UpdateObject()
{
    for (TParamPage *page : FList)
        page->UpdateObject();
}

int PageTag(const TParamPage &page)
{
    return page.property(TagProperty).toInt();
}

void SetPageTag(TParamPage &page, int tag)
{
    page.setProperty(TagProperty, tag);
}

} // namespace wizard
