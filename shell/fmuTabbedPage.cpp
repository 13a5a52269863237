#include "fmuTabbedPage.h"

#include "shell/Guarded.h"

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
    // Tab sheets carry no name, so they add an empty segment to the settings path of their page.
    auto *sheet = new QWidget;
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    page->setVisible(true);
    const QSignalBlocker blocker(FPageControl);
    FPageControl->addTab(sheet, page->windowTitle());
    FShownIndex = FPageControl->currentIndex();
}

TPage *TfmTabbedPage::PageAt(int index) const
{
    QWidget *sheet = FPageControl->widget(index);
    if (!sheet)
        return nullptr;
    const QList<QWidget *> controls = sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return controls.isEmpty() ? nullptr : qobject_cast<TPage *>(controls.first());
}

void TfmTabbedPage::UpdatePage()
{
    if (TPage *page = PageAt(FPageControl->currentIndex()))
        page->UpdatePage();
}

void TfmTabbedPage::UpdateObject()
{
    if (TPage *page = PageAt(FPageControl->currentIndex()))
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
    if (TPage *left = PageAt(leftIndex))
        left->UpdateObject();
    UpdatePage();
}
