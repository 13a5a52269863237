#pragma once

#include "toolkit/untPages.h"

class QTabWidget;

// A group of pages shown as tabs. Leaving a tab calls UpdateObject on its page, and the newly selected
// tab's page gets UpdatePage; a tab selected from code (SetTab) gets neither.
class TfmTabbedPage final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTabbedPage(QWidget *owner = nullptr);

    void UpdatePage() override;
    void UpdateObject() override;

    QTabWidget *PageControl() const { return FPageControl; }
    // Adds a tab sheet that holds the page and scrolls it where the tab is too small; the tab text is the
    // page's caption.
    void AddTab(TPage *page);
    // Selects a tab without the tab-change hooks; an index outside the tabs changes nothing.
    void SetTab(int index);
    int TabIndex() const;
    TPage *PageAt(int index) const;

private:
    // The page on a tab with its controls, for the hooks that read or fill them.
    TPage *BuiltPageAt(int index) const;
    void PageControlChange(int index);

    QTabWidget *FPageControl;
    int FShownIndex = -1;
};
