#include "shell/PageSheet.h"

#include "shell/untPages.h"

TPageSheet::TPageSheet(TPage *page)
    : FPage(page)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The page's controls are restored before it is first shown, so it sits in the viewport already.
    page->setParent(viewport());
}

void TPageSheet::showEvent(QShowEvent *event)
{
    if (widget() != FPage)
        setWidget(FPage);
    QScrollArea::showEvent(event);
}
