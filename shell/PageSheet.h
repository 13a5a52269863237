#pragma once

#include <QScrollArea>

class TPage;

// A tab sheet that scrolls its page when the page needs more room than the tab has, so the main window
// keeps its size. The page goes into the scroll area only when the sheet is first shown: pages that are
// never opened are neither polished nor laid out. The sheet has no name and adds an empty segment to
// the settings path of its page, as a plain sheet does; its viewport is Qt's own and adds none.
class TPageSheet final : public QScrollArea
{
public:
    explicit TPageSheet(TPage *page);

    TPage *Page() const { return FPage; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    TPage *FPage;
};
