/*
 * Shows pages as tabs of a QTabWidget, each page wrapped in a TPageSheet. A tab change made by the
 * user goes through runGuarded to PageControlChange, which calls UpdateObject on the page left and
 * UpdatePage on the new one. FShownIndex remembers the tab last shown, because the widget reports
 * only the new index. AddTab and SetTab block the widget's signals so that filling or restoring
 * tabs runs no hooks, and then set FShownIndex to match. BuiltPageAt makes sure a page has its
 * controls (ensureBuilt) before either hook reads or fills them.
 */
#include "fmuTabbedPage.h"

#include "shell/PageSheet.h"
#include "toolkit/Guarded.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

TfmTabbedPage::TfmTabbedPage(QWidget *owner)
    : TPage(owner)
    , FPageControl(new QTabWidget(this))
{
    setObjectName(QStringLiteral("fmTabbedPage"));
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    FPageControl->setUsesScrollButtons(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPageControl);
    connect(FPageControl, &QTabWidget::currentChanged, this,
            [this](int index) { runGuarded([this, index] { PageControlChange(index); }, this); });
}

void TfmTabbedPage::AddTab(TPage *page)
{
    auto *sheet = new TPageSheet(page);
    // Blocked because the first tab added becomes current and would otherwise fire the change
    // hooks while the group is still being built.
    const QSignalBlocker blocker(FPageControl);
    FPageControl->addTab(sheet, page->windowTitle());
    FShownIndex = FPageControl->currentIndex();
}

TPage *TfmTabbedPage::PageAt(int index) const
{
    // An index outside the tabs makes widget() return null, and the dynamic_cast of null is null,
    // so that case gives nullptr like a tab that holds no sheet.
    const auto *sheet = dynamic_cast<const TPageSheet *>(FPageControl->widget(index));
    return sheet ? sheet->Page() : nullptr;
}

TPage *TfmTabbedPage::BuiltPageAt(int index) const
{
    TPage *page = PageAt(index);
    if (page)
        page->ensureBuilt();
    return page;
}

void TfmTabbedPage::UpdatePage()
{
    if (TPage *page = BuiltPageAt(FPageControl->currentIndex()))
        page->UpdatePage();
}

void TfmTabbedPage::UpdateObject()
{
    if (TPage *page = BuiltPageAt(FPageControl->currentIndex()))
        page->UpdateObject();
}

void TfmTabbedPage::SetTab(int index)
{
    if (index < 0 || index >= FPageControl->count())
        return;
    const QSignalBlocker blocker(FPageControl);
    FPageControl->setCurrentIndex(index);
    FShownIndex = index;
}

int TfmTabbedPage::TabIndex() const
{
    return FPageControl->currentIndex();
}

void TfmTabbedPage::PageControlChange(int index)
{
    // The tab widget has no "about to change" signal: the page left is the one remembered.
    const int leftIndex = FShownIndex;
    FShownIndex = index;
    // With no tabs FShownIndex is still -1, so there is no page left and only the new page is
    // updated.
    if (TPage *left = BuiltPageAt(leftIndex))
        left->UpdateObject();
    UpdatePage();
}
