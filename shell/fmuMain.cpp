#include "fmuMain.h"

#include "core/LangUtils.h"
#include "core/SettingsStore.h"
#include "core/VersionInfo.h"
#include "driver/LogCategories.h"
#include "driver/untDriver.h"
#include "shell/fmuAbout.h"
#include "shell/fmuTabbedPage.h"
#include "shell/MainWindowLogic.h"
#include "shell/PasswordEdit.h"
#include "toolkit/ControlParams.h"
#include "toolkit/Guarded.h"
#include "toolkit/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString FormPrefix = QStringLiteral("fmMain");
constexpr int ListMinWidth = 14;
constexpr int GroupPageMinWidth = 0;

QPixmap bannerPicture()
{
    QPixmap picture(128, 28);
    picture.fill(QColor(0, 124, 176));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("ZV Tavrix"));
    return picture;
}

// Every plain combo box starts on its first item, whatever is stored.
void SelectFirstItems(const QWidget &root)
{
    const QList<QComboBox *> combos = root.findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        if (combo->metaObject() == &QComboBox::staticMetaObject) {
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(0);
        }
    }
}

// The status line's boxes look like panels, not like fields to type into.
void paintAsStatusBox(QLineEdit *box)
{
    box->setBackgroundRole(QPalette::Button);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box->setPalette(palette);
}

} // namespace

void ReportSettingsWriteFailure(const QString &fileName)
{
    static QSet<QString> reported;
    if (reported.contains(fileName))
        return;
    reported.insert(fileName);
    PromptError(nullptr, TfmMain::tr("Настройки не сохранены"),
                TfmMain::tr("Не удалось записать файл настроек \"%1\". Настройки этого сеанса не сохранены.")
                    .arg(QDir::toNativeSeparators(fileName)));
}

TfmMain::TfmMain(const TPageGroups &groups, QWidget *parent)
    : TBaseForm(parent)
{
    setObjectName(FormPrefix);
    setWindowTitle(tr("Тест драйвера"));
    resize(745, 510);
    BuildControls();
    FormCreate(groups);
}

TfmMain::~TfmMain()
{
    try {
        SaveParams();
    } catch (...) {
        qCWarning(lcSettings, "The window settings could not be saved");
    }
    PageNotifier().setOnChange(nullptr);
    FPage = nullptr;
    FPages.reset();
    FreeDriver();
}

void TfmMain::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu"));
    QMenu *fileMenu = menu->addMenu(tr("Файл"));
    QAction *miShowProperties = fileMenu->addAction(tr("Свойства драйвера..."));
    miShowProperties->setObjectName(QStringLiteral("miShowProperties"));
    fileMenu->addSeparator();
    QAction *miExit = fileMenu->addAction(tr("В&ыход"));
    miExit->setObjectName(QStringLiteral("miExit"));
    QMenu *languageMenu = menu->addMenu(tr("Язык"));
    miRussian = languageMenu->addAction(QStringLiteral("Русский"));
    miRussian->setObjectName(QStringLiteral("miRussian"));
    miRussian->setCheckable(true);
    miRussian->setChecked(true);
    miEnglish = languageMenu->addAction(QStringLiteral("English"));
    miEnglish->setObjectName(QStringLiteral("miEnglish"));
    miEnglish->setCheckable(true);
    QMenu *helpMenu = menu->addMenu(tr("Справка"));
    QAction *miAbout = helpMenu->addAction(tr("О программе..."));
    miAbout->setObjectName(QStringLiteral("miAbout"));
    layout->setMenuBar(menu);

    auto *banner = new QFrame(this);
    banner->setObjectName(QStringLiteral("Panel1"));
    banner->setFixedHeight(41);
    banner->setAutoFillBackground(true);
    QPalette bannerPalette = banner->palette();
    bannerPalette.setColor(QPalette::Window, QColor(0, 124, 176));
    banner->setPalette(bannerPalette);
    auto *bannerLayout = new QHBoxLayout(banner);
    bannerLayout->setContentsMargins(0, 0, 0, 0);
    bannerLayout->addStretch();
    auto *image = new QLabel(banner);
    image->setObjectName(QStringLiteral("Image1"));
    image->setFixedSize(129, 39);
    image->setPixmap(bannerPicture());
    bannerLayout->addWidget(image);
    layout->addWidget(banner);

    auto *pnlMain = new QWidget(this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    auto *mainLayout = new QVBoxLayout(pnlMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlMain, 1);

    // The splitter only arranges the list and the page site: it adds no segment to their settings paths.
    FSplitter = new QSplitter(Qt::Horizontal, pnlMain);
    FSplitter->setObjectName(QStringLiteral("Splitter"));
    FSplitter->setChildrenCollapsible(false);
    FSplitter->setOpaqueResize(true);
    MarkTransparentContainer(FSplitter);
    FListBox = new QListWidget(FSplitter);
    FListBox->setObjectName(QStringLiteral("ListBox"));
    FListBox->setMinimumWidth(ListMinWidth);
    FListBox->setMaximumWidth(165);
    FSite = new QWidget(FSplitter);
    FSite->setObjectName(QStringLiteral("pnlSite"));
    FSite->setMinimumWidth(60);
    auto *siteLayout = new QVBoxLayout(FSite);
    siteLayout->setContentsMargins(0, 0, 0, 0);
    FSplitter->addWidget(FListBox);
    FSplitter->addWidget(FSite);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setSizes({165, 580});
    mainLayout->addWidget(FSplitter, 1);

    auto *pnlInfo = FStatusLine = new QWidget(pnlMain);
    pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
    pnlInfo->setFixedHeight(86);
    TPageBuilder info(pnlInfo, TLayoutKind::Grid);
    info.addRows({
        {.name = edtResult, .caption = tr("Результат:"), .options = FieldOption::ReadOnly},
        {.name = edtInput, .caption = tr("Передано:"), .options = FieldOption::ReadOnly},
        {.name = edtOutput, .caption = tr("Принято:"), .options = FieldOption::ReadOnly},
    });
    // Below the password, which is created after them.
    info.moveToColumn(2, 1);
    info.addRows({
        {.name = edtTime, .caption = tr("Время:"), .options = FieldOption::ReadOnly},
        {.name = edtOperator, .caption = tr("Оператор:"), .options = FieldOption::ReadOnly},
    });
    for (const TEditId box : StatusBoxes)
        paintAsStatusBox(statusLine().get(box));
    statusLine().get(edtInput)->setToolTip(tr("Передано"));
    statusLine().get(edtOutput)->setToolTip(tr("Принято"));
    // The password edit checks typing and pasting itself: it is the one field the builder does not make.
    edtPassword = new TPasswordEdit(pnlInfo);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setMaxLength(100);
    info.moveToColumn(2);
    info.addWidget(new QLabel(tr("Пароль:"), pnlInfo));
    info.moveToColumn(3);
    info.addWidget(edtPassword);
    info.moveToColumn(4);
    info.addButtons({
        {"btnProperties", tr("Настройка свойств"), nullptr,
         [this] {
             Driver().ShowProperties();
             ShowDriverPassword();
             if (FPage)
                 FPage->UpdatePage();
         }},
        {"btnClose", tr("Закрыть"), nullptr, [this] { close(); }},
    });
    info.setColumnStretch(1, 1);
    mainLayout->addWidget(pnlInfo);

    connect(FListBox, &QListWidget::currentRowChanged, this, [this](int row) {
        runGuarded([this, row] { ShowPage(row >= 0 && row < FGroups.size() ? FGroups.at(row) : nullptr); }, this);
    });
    connect(miShowProperties, &QAction::triggered, this, [this] { runGuarded([] { Driver().ShowProperties(); }, this); });
    connect(miExit, &QAction::triggered, this, &QWidget::close);
    connect(miRussian, &QAction::triggered, this, [this] { ChooseLanguage(QStringLiteral("RU")); });
    connect(miEnglish, &QAction::triggered, this, [this] { ChooseLanguage(QStringLiteral("EN")); });
    connect(miAbout, &QAction::triggered, this, [this] {
        runGuarded(
            [this] {
                ShowAboutBox(this, ApplicationTitle(),
                             {tr("Версия теста: ") + GetModuleVersion() + QStringLiteral(" (64-bit)")});
            },
            this);
    });
    connect(edtPassword, &QLineEdit::textChanged, this,
            [this](const QString &text) { runGuarded([this, &text] { PasswordChanged(text); }, this); });
    connect(edtPassword, &TPasswordEdit::left, this, [this] { runGuarded([this] { ShowDriverPassword(); }, this); });
}

TPageControls TfmMain::statusLine() const
{
    // Pages may name their fields alike: the status line is searched on its own.
    return TPageControls(FStatusLine);
}

void TfmMain::FormCreate(const TPageGroups &groups)
{
    // A failing step is shown once; the window then opens with what was built so far.
    runGuarded(
        [this, &groups] {
            FPages = std::make_unique<TPages>();
            PageNotifier().setOnChange(
                [this](TPageNotifier *sender, TChangeType changeType) { PagesChanged(changeType, sender->Failure()); });
            CreatePages(groups);
            InitializePages();
            // The start asks for the driver once. One that does not start (its register's reset declined, say) has
            // said why; the saved password and the caption then wait for it, and nothing else of the start asks again.
            const bool driverStarted = runGuarded([] { (void)Driver(); }, this);
            LoadParams();
            // The list starts wide enough for its longest group name (the shown page has set its maximum).
            FSplitter->setSizes({std::max(165, ListContentWidth()), 580});
            edtPassword->setPasteCheck([this](const QString &text) {
                return runGuarded([&text] { CheckPastedPassword(text); }, this);
            });
            SetApplicationTitle(windowTitle() + QLatin1Char(' ') + tr("кассовой техники"));
            if (driverStarted)
                UpdateCaption();
            UpdateLanguage();
            ShowDriverPassword();
        },
        this);
}

void TfmMain::CreatePages(const TPageGroups &groups)
{
    // A page's controls are built when it is first shown or asked for: start-up pays for the shown page.
    const TPage::TDeferredBuilding deferred([this](TPage &page) { SetUpDeferredPage(page); });
    for (const TPageGroup &group : groups) {
        TfmTabbedPage *tabbedPage = AddTabbedPage(group.Name);
        for (TPageClass pageClass : group.Pages)
            AddTabItem(tabbedPage, pageClass);
    }
}

QString TfmMain::NextComponentName(const QString &designName) const
{
    QStringList used;
    for (int i = 0; i < FPages->Count(); ++i)
        used.append(FPages->GetItem(i)->objectName());
    return UniqueComponentName(designName, used);
}

TfmTabbedPage *TfmMain::AddTabbedPage(const QString &name)
{
    auto *group = new TfmTabbedPage(FSite);
    group->setObjectName(NextComponentName(group->objectName()));
    group->SetOwner(FPages.get());
    group->hide();
    FSite->layout()->addWidget(group);
    FGroups.append(group);
    FListBox->addItem(GroupListText(FListBox->count() + 1, name));
    return group;
}

void TfmMain::AddTabItem(TfmTabbedPage *group, TPageClass pageClass)
{
    if (!group)
        return;
    TPage *page = pageClass(this);
    page->setObjectName(NextComponentName(page->objectName()));
    page->SetOwner(FPages.get());
    group->AddTab(page);
}

void TfmMain::InitializePages()
{
    for (int i = 0; i < FPages->Count(); ++i) {
        TPage *page = FPages->GetItem(i);
        if (page->isBuilt())
            page->Initialize();
    }
}

void TfmMain::SetUpDeferredPage(TPage &page)
{
    page.Initialize();
    SelectFirstItems(page);
    if (!FSavedParams)
        return;
    if (const std::optional<QString> prefix = ControlValuePath(FormPrefix, this, &page)) {
        FSavedParams->beginGroup(QLatin1String(SettingsStore::ParamGroup));
        LoadControlParams(*prefix, &page, *FSavedParams);
        FSavedParams->endGroup();
    }
}

void TfmMain::LoadParams()
{
    SelectFirstItems(*this);

    int pageIndex = 0;
    int tabIndex = 0;
    const auto settings = SettingsStore::open();
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    if (!settings->childKeys().isEmpty()) {
        FSavedParams = settings;
        LoadControlParams(FormPrefix, this, *settings);
        const auto readInt = [&settings](const char *name) -> std::optional<int> {
            bool ok = false;
            const int value = settings->value(QLatin1String(name)).toInt(&ok);
            return settings->contains(QLatin1String(name)) && ok ? std::optional<int>(value) : std::nullopt;
        };
        pageIndex = readInt("PageIndex").value_or(0);
        if (pageIndex < 0 || pageIndex >= FListBox->count())
            pageIndex = 0;
        tabIndex = readInt("TabIndex").value_or(0);
        const auto width = readInt("MPWidth");
        const auto height = readInt("MPHeigth");
        if (width || height)
            resize(width.value_or(this->width()), height.value_or(this->height()));
        const auto top = readInt("MPTop");
        const auto left = readInt("MPLeft");
        if (top && left)
            FRestoredTopLeft = QPoint(*left, *top);
        FRestoredMaximized = readInt("MPMaximized").value_or(0) != 0;
    }
    settings->endGroup();
    if (FListBox->count() > 0) {
        const QSignalBlocker blocker(FListBox);
        FListBox->setCurrentRow(pageIndex);
        ShowPage(FGroups.value(pageIndex));
    }
    SetTab(tabIndex);
}

void TfmMain::SaveParams()
{
    if (!FPages)
        return;
    const auto settings = SettingsStore::open();
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    SaveControlParams(FormPrefix, this, *settings);
    settings->setValue(QStringLiteral("PageIndex"), FListBox->currentRow());
    settings->setValue(QStringLiteral("TabIndex"), GetTabIndex());
    // A maximized window keeps the place it returns to, so that the next start can open it there.
    const QRect normal = isMaximized() ? normalGeometry() : QRect(pos(), size());
    settings->setValue(QStringLiteral("MPWidth"), normal.width());
    settings->setValue(QStringLiteral("MPHeigth"), normal.height());
    settings->setValue(QStringLiteral("MPTop"), normal.y());
    settings->setValue(QStringLiteral("MPLeft"), normal.x());
    settings->setValue(QStringLiteral("MPMaximized"), isMaximized() ? 1 : 0);
    settings->endGroup();
    SettingsStore::save(*settings);
}

void TfmMain::PagesChanged(TChangeType changeType, const QString &failure)
{
    // A failure here (a driver that cannot be created) leaves the boxes as they are and shows nothing.
    try {
        if (changeType == TChangeType::ctStart) {
            FTickCount.start();
            for (const TEditId box : StatusBoxes)
                statusLine().setText(box, {});
            FInputAtStart.clear();
            FOutputAtStart.clear();
            try {
                if (DriverExists()) {
                    DriverTransaction transaction;
                    FInputAtStart = transaction.driver().get_ECRInput();
                    FOutputAtStart = transaction.driver().get_ECROutput();
                }
            } catch (...) {
                // A driver that refuses the read has no frames to keep from before.
            }
            QCoreApplication::processEvents();
        } else if (changeType == TChangeType::ctStop) {
            // A handler that failed shows why beside its error box, never a result the driver kept from before.
            if (!failure.isEmpty())
                showFrame(edtResult, FailureText(failure));
            // A handler whose driver could not be created has said so; creating it here would ask the user again.
            if (!DriverExists())
                return;
            TStatusValues values;
            {
                DriverTransaction transaction;
                values = ReadStatusValues(transaction.driver());
            }
            // A driver whose call threw, or answered an error without exchanging (no connection, a NAK), may keep the
            // frames of the call before, which belong to another handler. A handler that stopped at a driver's
            // non-zero result (a page's Check) has failed as well, though it has no message of its own.
            const bool failed = !failure.isEmpty() || values.ResultCode != 0;
            const bool framesOfThisHandler =
                !failed || values.ECRInput != FInputAtStart || values.ECROutput != FOutputAtStart;
            showFrame(edtInput, framesOfThisHandler ? values.ECRInput : QString());
            showFrame(edtOutput, framesOfThisHandler ? values.ECROutput : QString());
            if (failure.isEmpty())
                statusLine().setText(edtResult, ResultText(values.ResultCode, values.ResultCodeDescription));
            statusLine().setText(edtTime, ElapsedText(uint32_t(FTickCount.isValid() ? FTickCount.elapsed() : 0)));
            statusLine().setText(edtOperator, QString::number(values.OperatorNumber));
            UpdateCaption();
        }
    } catch (...) {
    }
}

void TfmMain::showFrame(TEditId box, const QString &frame)
{
    // A long frame is shown from its start, where its command code is.
    auto *edit = statusLine().get(box);
    edit->setText(frame);
    edit->setCursorPosition(0);
}

void TfmMain::UpdateCaption()
{
    setWindowTitle(ConnectionCaption(GetDefCaption(), ReadConnectionInfo(Driver())));
}

void TfmMain::ShowPage(TPage *page)
{
    if (page == FPage)
        return;
    // A failing page hook must not leave two groups shown: the switch completes, then the first error goes on.
    std::exception_ptr error;
    const auto keepFirstError = [&error](const std::function<void()> &step) {
        try {
            step();
        } catch (...) {
            if (!error)
                error = std::current_exception();
        }
    };
    if (TPage *left = FPage)
        keepFirstError([left] { left->UpdateObject(); });
    if (page) {
        page->setVisible(true);
        keepFirstError([page] { page->UpdatePage(); });
    }
    if (FPage)
        FPage->hide();
    FPage = page;
    UpdateListBox();
    if (error)
        std::rethrow_exception(error);
}

int TfmMain::ListContentWidth() const
{
    return FListBox->sizeHintForColumn(0) + 2 * FListBox->frameWidth();
}

void TfmMain::UpdateListBox()
{
    if (FPage)
        FListBox->setMaximumWidth(ListBoxMaxWidth(width(), ListMinWidth, GroupPageMinWidth, ListContentWidth()));
}

TfmTabbedPage *TfmMain::SelectedGroup() const
{
    const int row = FListBox->currentRow();
    return row >= 0 && row < FGroups.size() ? FGroups.at(row) : nullptr;
}

int TfmMain::GetTabIndex() const
{
    const TfmTabbedPage *group = SelectedGroup();
    return group ? std::max(group->TabIndex(), 0) : 0;
}

void TfmMain::SetTab(int index)
{
    if (TfmTabbedPage *group = SelectedGroup())
        group->SetTab(index);
}

void TfmMain::PasswordChanged(const QString &text)
{
    // The box sets the password of a driver that runs; it never starts one, which may ask the user.
    if (DriverExists())
        Driver().put_Password(PasswordFromText(text));
}

void TfmMain::ShowDriverPassword()
{
    if (DriverExists())
        edtPassword->setText(QString::number(Driver().get_Password()));
}

void TfmMain::UpdateLanguage()
{
    TickLanguage(GetLanguage() == QLatin1String("EN"));
}

void TfmMain::TickLanguage(bool english)
{
    FEnglishTicked = english;
    miEnglish->setChecked(english);
    miRussian->setChecked(!english);
}

void TfmMain::ChooseLanguage(const QString &lang)
{
    // A language file that cannot be written leaves the ticks as they were.
    if (!runGuarded([&lang] { SetLanguage(lang); }, this)) {
        TickLanguage(FEnglishTicked);
        return;
    }
    TickLanguage(lang == QLatin1String("EN"));
    ShowRestartMessage();
}

void TfmMain::ShowRestartMessage()
{
    PromptInformation(this, GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Внимание")),
                      GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Для измения языка необходимо перезапустить приложение")));
}

void TfmMain::resizeEvent(QResizeEvent *event)
{
    TBaseForm::resizeEvent(event);
    UpdateListBox();
}

void TfmMain::showEvent(QShowEvent *event)
{
    TBaseForm::showEvent(event);
    if (FPlaced)
        return;
    FPlaced = true;
    // Centred on the monitor where the window was last placed.
    QScreen *target = FRestoredTopLeft ? QGuiApplication::screenAt(*FRestoredTopLeft) : nullptr;
    if (!target)
        target = screen();
    if (target) {
        // A stored size larger than the work area would put the title bar off the screen.
        const QRect available = target->availableGeometry();
        const QSize frameMargins = frameGeometry().size() - size();
        resize(size().boundedTo(available.size() - frameMargins));
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        move(frame.topLeft());
    }
    if (FRestoredMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}
