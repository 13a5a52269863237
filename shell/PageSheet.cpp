#include "shell/PageSheet.h"

#include "toolkit/ControlParams.h"
#include "toolkit/Guarded.h"
#include "toolkit/untPages.h"

#include <QScrollArea>
#include <QVBoxLayout>

TPageSheet::TPageSheet(TPage *page)
    : FPage(page)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The page sits in the sheet from the start, so its settings path is known before it is built; it is
    // shown only inside the scroll area.
    page->setParent(this);
    page->hide();
}

void TPageSheet::showEvent(QShowEvent *event)
{
    if (!FScrollArea) {
        runGuarded([this] { FPage->ensureBuilt(); }, FPage);
        FScrollArea = new QScrollArea(this);
        FScrollArea->setFrameShape(QFrame::NoFrame);
        FScrollArea->setWidgetResizable(true);
        MarkTransparentContainer(FScrollArea);
        FScrollArea->setWidget(FPage);
        layout()->addWidget(FScrollArea);
        // Shown with the sheet, not a pass of the event loop later.
        FScrollArea->show();
    }
    QWidget::showEvent(event);
}
