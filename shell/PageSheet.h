#pragma once

#include <QWidget>

class QScrollArea;
class TPage;

// A tab sheet that scrolls its page when the page needs more room than the tab has, so the main window
// keeps its size. The page's controls and the scroll area are made only when the sheet is first shown:
// pages that are never opened are neither built, polished nor laid out. The sheet has no name and adds
// an empty segment to the settings path of its page, as a plain sheet does; the scroll area and its
// viewport add none.
class TPageSheet final : public QWidget
{
public:
    explicit TPageSheet(TPage *page);

    TPage *Page() const { return FPage; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    TPage *FPage;
    QScrollArea *FScrollArea = nullptr;
};
