#include "wizard/frame/fmuMain.h"

#include "core/wizard/BusyRetry.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untDriver.h"
#include "core/wizard/WizardInfo.h"
#include "toolkit/PageBuilder.h"
#include "wizard/frame/WizardErrors.h"
#include "wizard/frame/WizardPages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace wizard {

namespace {

QFrame *horizontalLine(const QString &name)
{
    auto *line = new QFrame;
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QToolButton *pictureButton(const QString &name, const QIcon &icon, const QString &hint)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setToolTip(hint);
    return button;
}

// Enter presses Next anywhere in the window, but not as it closes an open popup (a drop-down list): the list
// closes while it reads the key and leaves it unclaimed, so the window's shortcut would take it as well.
class TNextKeys final : public QObject
{
public:
    explicit TNextKeys(TfmMain &window) : QObject(&window)
    {
        for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
            connect(new QShortcut(key, &window), &QShortcut::activated, &window, &TfmMain::Next);
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() != nullptr) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Claimed before the popup reads it: no shortcut runs, and the popup still gets the key.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                event->accept();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

TfmMain::TfmMain(QWidget *parent) : QWidget(parent), FPages(std::make_unique<TParamPages>())
{
    setObjectName(QStringLiteral("fmMain"));
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    createControls();

    TController &controller = Controller();
    controller.SetFrame(this);
    controller.X5Mode = IsX5Mode(GetModuleDir());
    setWindowTitle(MainCaption(controller.X5Mode));
    CreatePages();
    controller.CurrentPage = FPages->Count() > 0 ? FPages->Items(0) : nullptr;
    resize(730, 458);
}

TfmMain::~TfmMain()
{
    TController &controller = Controller();
    controller.SetFrame(nullptr);
    controller.CurrentPage = nullptr;
    FreeDriver();
    FPages.reset();
}

void TfmMain::createControls()
{
    pnlTop = new QLabel;
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFixedHeight(41);
    pnlTop->setAutoFillBackground(true);
    pnlTop->setBackgroundRole(QPalette::Base);
    pnlTop->setContentsMargins(12, 0, 12, 0);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    pnlTop->setFont(titleFont);

    pnlSite = new QWidget;
    pnlSite->setObjectName(QStringLiteral("pnlSite"));
    FSiteLayout = new QStackedLayout(pnlSite);

    btnHome = pictureButton(QStringLiteral("btnHome"),
                            QIcon::fromTheme(QStringLiteral("go-home"), style()->standardIcon(QStyle::SP_DirHomeIcon)),
                            QStringLiteral("Вернуться в начало"));
    btnMenu = pictureButton(QStringLiteral("btnMenu"),
                            QIcon::fromTheme(QStringLiteral("preferences-system"),
                                             style()->standardIcon(QStyle::SP_FileDialogDetailedView)),
                            QStringLiteral("Настройки драйвера"));

    auto *pnlBottom = new QWidget;
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->setFixedHeight(66);
    TPageBuilder bottom(pnlBottom, TLayoutKind::Horizontal);
    bottom.addWidget(btnHome);
    bottom.addStretch();
    // Prev and Next stay centred in the window: the picture buttons on both sides have the same size.
    bottom.addButtons({
        {btnPrev, QStringLiteral("< Назад"), nullptr, [this] { runHandler([this] { btnPrevClick(); }); }},
        {btnNext, QStringLiteral("Далее >"), nullptr, [this] { runHandler([this] { btnNextClick(); }); }},
    });
    bottom.addStretch();
    bottom.addWidget(btnMenu);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addWidget(horizontalLine(QStringLiteral("bvl2")));
    layout->addWidget(pnlSite, 1);
    layout->addWidget(horizontalLine(QStringLiteral("bvl1")));
    layout->addWidget(pnlBottom);

    connect(btnHome, &QToolButton::clicked, this, [this] { runHandler([this] { btnHomeClick(); }); });
    connect(btnMenu, &QToolButton::clicked, this, [this] { runHandler([this] { btnMenuClick(); }); });
    // Next is the window's default button.
    new TNextKeys(*this);
}

void TfmMain::CreatePages()
{
    // A page builds its controls when it is first shown or asked for.
    const TParamPage::TDeferredBuilding deferred;
    for (const TPageMaker &maker : WizardPageMakers()) {
        TParamPage *page = maker.Make();
        AddPage(page);
        if (maker.BuiltAtStart)
            page->ensureBuilt();
    }
}

void TfmMain::AddPage(TParamPage *page)
{
    page->SetOwner(FPages.get());
    FSiteLayout->addWidget(page);
}

void TfmMain::runHandler(const std::function<void()> &work)
{
    if (FHandlerRunning)
        return;
    FHandlerRunning = true;
    SetBusyWaitsCancelled(false);
    RunGuarded(this, work);
    FHandlerRunning = false;
    if (FCloseRequested)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TfmMain::EnableNext(bool enabled)
{
    if (FControls.get(btnNext)->isEnabled() != enabled)
        FControls.setEnabled(btnNext, enabled);
}

void TfmMain::EnablePrev(bool enabled)
{
    if (FControls.get(btnPrev)->isEnabled() != enabled)
        FControls.setEnabled(btnPrev, enabled);
}

void TfmMain::EnableHome(bool enabled)
{
    btnHome->setEnabled(enabled);
}

void TfmMain::EnableSettings(bool enabled)
{
    btnMenu->setEnabled(enabled);
}

void TfmMain::Next()
{
    if (FControls.get(btnNext)->isEnabled())
        runHandler([this] { btnNextClick(); });
}

void TfmMain::Prev()
{
    if (FControls.get(btnPrev)->isEnabled())
        runHandler([this] { btnPrevClick(); });
}

void TfmMain::Home()
{
    TController &controller = Controller();
    controller.NextPageClass = PageClasses::SelectWorkType;
    // The page shown is the one whose Next runs on the next click, whoever asked for Home.
    if (FPages->Count() > 0)
        controller.CurrentPage = FPages->Items(0);
    ShowPage(0);
}

TParamPage *TfmMain::FindPageByClass(const TParamPageClass &pageClass)
{
    TParamPage *page = FPages->PageByClass(pageClass);
    if (page != nullptr)
        page->ensureBuilt();
    return page;
}

void TfmMain::ShowPage(int index)
{
    EnableNext(true);
    EnablePrev(true);
    EnableHome(true);
    EnableSettings(true);
    if (index < 0 || index >= FPages->Count())
        return;
    if (index != FIndex) {
        TParamPage *page = FPages->Items(index);
        page->ensureBuilt();
        // The page and its title come first: what its reading asks or reports is seen under its own title.
        FSiteLayout->setCurrentWidget(page);
        pnlTop->setText(page->windowTitle());
        FIndex = index;
        // A page whose reading fails is reported and shown all the same; one whose reading met a register reset
        // under it ends the step, which its caller undoes.
        std::exception_ptr reset;
        RunGuarded(this, [page, &reset] {
            try {
                page->FormShow();
            } catch (const ERegisterReset &) {
                reset = std::current_exception();
            }
        });
        if (reset)
            std::rethrow_exception(reset);
    }
    EnablePrev(index != 0);
}

void TfmMain::MoveTo(int index)
{
    TController &controller = Controller();
    TParamPage *from = controller.CurrentPage;
    const int fromIndex = FIndex;
    controller.CurrentPage = FPages->Items(index);
    try {
        ShowPage(index);
    } catch (const ERegisterReset &) {
        // The step is not taken: the page it started from comes back, read from the register as it is now.
        controller.CurrentPage = from;
        if (fromIndex >= 0)
            ShowPage(fromIndex);
        throw;
    }
}

int TfmMain::NextPageIndex() const
{
    const int index = FPages->PageIndexByClass(Controller().NextPageClass);
    return index < 0 ? 0 : index;
}

int TfmMain::PrevPageIndex() const
{
    const TParamPage *current = Controller().CurrentPage;
    const int index = current != nullptr ? FPages->IndexOf(current->PrevPage) : -1;
    return index < 0 ? 0 : index;
}

void TfmMain::btnNextClick()
{
    TController &controller = Controller();
    TParamPage *oldPage = controller.CurrentPage;
    if (oldPage != nullptr)
        oldPage->Next();
    const int index = NextPageIndex();
    if (index >= FPages->Count())
        return;
    FPages->Items(index)->PrevPage = oldPage;
    MoveTo(index);
}

void TfmMain::btnPrevClick()
{
    TController &controller = Controller();
    if (controller.CurrentPage != nullptr)
        controller.CurrentPage->Prev();
    const int index = PrevPageIndex();
    if (index >= FPages->Count())
        return;
    MoveTo(index);
}

void TfmMain::btnHomeClick()
{
    TController &controller = Controller();
    if (controller.CurrentPage != nullptr)
        controller.CurrentPage->Home();
    controller.Home();
}

void TfmMain::btnMenuClick()
{
    // A driver that did not start is tried again by the page that creates it, which shows whether it did.
    if (!DriverExists()) {
        if (TParamPage *page = Controller().CurrentPage)
            page->FormShow();
        else
            CreateDriver();
        if (!DriverExists())
            return;
    }
    TZelfa &driver = Driver();
    driver.Disconnect();
    driver.ShowProperties();
}

void TfmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        runHandler([this] { Home(); });
}

void TfmMain::closeEvent(QCloseEvent *event)
{
    if (FHandlerRunning) {
        // The running step ends at its next pause; the window closes after it.
        FCloseRequested = true;
        SetBusyWaitsCancelled(true);
        event->ignore();
        return;
    }
    RunGuarded(this, [this] { FPages->CloseEvent(); });
    event->accept();
}

} // namespace wizard
