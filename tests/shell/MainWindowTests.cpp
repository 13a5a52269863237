/*
 * Tests the main window TfmMain, built from small page groups on an emulated register. It checks
 * how groups and pages are named, the status line after a handler, the password box, the restore
 * of settings and geometry, how settings writes fail and how those failures are reported, the
 * language menu, and when pages are laid out and built. The helper pages record what the window
 * does to them: TStatusPage counts its size queries, TFailingPage throws from UpdatePage, and
 * TDeferredPage leaves its controls until it is first shown. TWriteFaultScope makes every settings
 * write fail in one of three ways for as long as it lives. TCapturedLog keeps the warnings of one
 * logging category.
 */
#include "core/LangUtils.h"
#include "core/SettingsStore.h"
#include "driver/Exceptions.h"
#include "driver/LogCategories.h"
#include "driver/untDriver.h"
#include "shell/fmuMain.h"
#include "shell/fmuTabbedPage.h"
#include "shell/MainWindowLogic.h"
#include "shell/PasswordEdit.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"
#include "toolkit/ComPort.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <optional>

namespace {

// Plain test page. Its object name fmStatus becomes the base of the names the window gives to each
// copy, and its spin box value travels through the settings file.
class TStatusPage final : public TPage
{
public:
    explicit TStatusPage(QWidget *owner)
        : TPage(owner)
    {
        setObjectName(QStringLiteral("fmStatus"));
        setWindowTitle(QStringLiteral("Запросы"));
        seValue = new QSpinBox(this);
        seValue->setObjectName(QStringLiteral("seValue"));
        // Range 0..100, so the value 42 stored by the round-trip test is kept as it is.
        seValue->setRange(0, 100);
        (new QVBoxLayout(this))->addWidget(seValue);
    }
    // Laying a page out asks it for its size.
    QSize sizeHint() const override
    {
        // The overrides are const, so the counter is mutable. A count of zero means no layout has
        // ever asked this page for its size.
        ++sizeAsked;
        return TPage::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        ++sizeAsked;
        return TPage::minimumSizeHint();
    }
    QSpinBox *seValue;
    mutable int sizeAsked = 0;
};

// A page whose driver read fails when it is shown (a model parameter the register refuses).
class TFailingPage final : public TPage
{
public:
    explicit TFailingPage(QWidget *owner)
        : TPage(owner)
    {
        setObjectName(QStringLiteral("fmFailing"));
        setWindowTitle(QStringLiteral("Чек"));
    }
    // Every UpdatePage throws, so any switch to a group that shows this page reports the message
    // once.
    void UpdatePage() override { throw Exception(QStringLiteral("Параметр модели не найден")); }
};

// A page built as the workbench's pages are: the main window defers its controls until it is first shown.
class TDeferredPage final : public TPage
{
public:
    explicit TDeferredPage(QWidget *owner)
        : TPage(owner)
    {
        setObjectName(QStringLiteral("fmDeferred"));
        setWindowTitle(QStringLiteral("Связь"));
        // The tests show both cases: inside the main window the controls wait until the page is
        // first shown; outside it they are built at once.
        BuildControlsOrDefer();
    }
    void Initialize() override
    {
        // Counts the calls and notes the edit's text at that moment, or a marker when the controls
        // do not exist yet. This lets a test tell whether Initialize ran before the settings were
        // restored.
        ++initialized;
        textAtInitialize = edtText ? edtText->text() : QStringLiteral("<no controls>");
    }
    QLineEdit *edtText = nullptr;
    int initialized = 0;
    QString textAtInitialize;

private:
    void BuildControls() override
    {
        // The "design" text is what the edit holds before any stored value is applied.
        edtText = new QLineEdit(QStringLiteral("design"), this);
        edtText->setObjectName(QStringLiteral("edtText"));
        (new QVBoxLayout(this))->addWidget(edtText);
    }
};

// The ways a write of the settings fails on a user's machine; each is undone when its scope ends.
enum class TWriteFault { FolderIsAFile, FolderWithoutWritePermission, FullDisk };

// Makes every write of the settings file fail in the chosen way until the scope ends. The
// destructor undoes each change for the same fault.
class TWriteFaultScope final
{
public:
    TWriteFaultScope(TWriteFault fault, const QString &fileName)
        : FFault(fault)
        , FFolder(QFileInfo(fileName).absolutePath())
    {
        switch (FFault) {
        case TWriteFault::FolderIsAFile: {
            // The folder is moved aside and a regular file takes its name, so the settings file
            // cannot be created inside it.
            QDir().rename(FFolder, FFolder + QStringLiteral(".moved"));
            QFile blocker(FFolder);
            if (blocker.open(QIODevice::WriteOnly))
                blocker.write("not a folder");
            break;
        }
        case TWriteFault::FolderWithoutWritePermission:
            // Leaves the owner only read and search rights on the folder.
            QFile::setPermissions(FFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // Without this, a process running as root with CAP_DAC_OVERRIDE would write into the
            // folder despite its permissions.
            setPermissionOverride(false);
            break;
        case TWriteFault::FullDisk:
            // A file may not grow past 64 bytes: a write beyond fails with EFBIG, as on a full disk.
            getrlimit(RLIMIT_FSIZE, &FFileSizeLimit);
            // Any write past the limit raises SIGXFSZ, whose default action ends the process.
            // While it is ignored, the write fails with EFBIG instead. The previous handler is
            // kept for the destructor.
            FSizeSignal = std::signal(SIGXFSZ, SIG_IGN);
            // 64 bytes is enough for no full settings file, so every save fails.
            setFileSizeLimit(64);
            break;
        }
    }
    ~TWriteFaultScope()
    {
        switch (FFault) {
        case TWriteFault::FolderIsAFile:
            // Removes the blocker file first, so the moved folder can take its old name back.
            QFile::remove(FFolder);
            QDir().rename(FFolder + QStringLiteral(".moved"), FFolder);
            break;
        case TWriteFault::FolderWithoutWritePermission:
            // The capability is raised again before write rights are restored to the folder.
            setPermissionOverride(true);
            QFile::setPermissions(FFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            break;
        case TWriteFault::FullDisk:
            // Only the soft limit changes; setFileSizeLimit keeps the saved hard limit.
            setFileSizeLimit(FFileSizeLimit.rlim_cur);
            std::signal(SIGXFSZ, FSizeSignal);
            break;
        }
    }
    // Copying is disabled: a copy would undo the fault a second time when it was destroyed.
    TWriteFaultScope(const TWriteFaultScope &) = delete;
    TWriteFaultScope &operator=(const TWriteFaultScope &) = delete;

private:
    // Root writes into any folder: without its override this thread meets folder permissions as any user.
    static void setPermissionOverride(bool on)
    {
        // Version 3 headers use two 32-bit data words. A pid of 0 means the calling thread.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        // ASSERT_EQ in a void function records the failure and returns without calling capset.
        ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
        constexpr __u32 overrideBit = 1u << CAP_DAC_OVERRIDE;
        // Turning the override on sets the effective bit only if the permitted set holds it, so it
        // never gains beyond what the thread had.
        if (on)
            data[0].effective |= data[0].permitted & overrideBit;
        else
            data[0].effective &= ~overrideBit;
        ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
    }
    void setFileSizeLimit(rlim_t bytes) const
    {
        // Starts from the saved limits, so only the soft limit changes and the hard limit stays as
        // it was.
        rlimit limit = FFileSizeLimit;
        limit.rlim_cur = bytes;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }

    TWriteFault FFault;
    QString FFolder;
    // Filled only for the FullDisk fault; otherwise it stays zero and is never used.
    rlimit FFileSizeLimit{};
    void (*FSizeSignal)(int) = SIG_DFL;
};

// Collects what one logging category says while it lives.
class TCapturedLog final
{
public:
    // The category name and the message list are static because a Qt message handler is a plain
    // function with no context. Only one capture can work at a time, and each new capture empties
    // the list left by the previous one.
    explicit TCapturedLog(const QLoggingCategory &category)
    {
        capturedCategory() = category.categoryName();
        messages().clear();
        // The previous handler is kept only to be restored; collect never passes messages on to
        // it.
        FPrevious = qInstallMessageHandler(&collect);
    }
    ~TCapturedLog() { qInstallMessageHandler(FPrevious); }
    TCapturedLog(const TCapturedLog &) = delete;
    TCapturedLog &operator=(const TCapturedLog &) = delete;

    // Holds the messages collected since the last TCapturedLog was made, and outlives it, so a
    // test reads it after the scope has ended.
    static QStringList &messages()
    {
        static QStringList collected;
        return collected;
    }

private:
    static QByteArray &capturedCategory()
    {
        static QByteArray name;
        return name;
    }
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Only warnings whose category name matches the captured one are kept. All other messages
        // are dropped while the capture lives.
        if (type == QtWarningMsg && context.category && capturedCategory() == context.category)
            messages().append(message);
    }

    QtMessageHandler FPrevious = nullptr;
};

// Two groups holding three deferred pages: two tabs in the first group and one in the second.
TPageGroups deferredGroups()
{
    return {{QStringLiteral("Состояние"), {CreatePage<TDeferredPage>, CreatePage<TDeferredPage>}},
            {QStringLiteral("ФН сервис"), {CreatePage<TDeferredPage>}}};
}

// Three groups: two with pages and a third with none. Pages() therefore counts six items: three
// tabbed group pages and three status pages.
TPageGroups testGroups()
{
    return {{QStringLiteral("Состояние"), {CreatePage<TStatusPage>, CreatePage<TStatusPage>}},
            {QStringLiteral("ФН сервис"), {CreatePage<TStatusPage>}},
            {QStringLiteral("Norbix Manager"), {}}};
}

class MainWindow : public DriverPageTest
{
protected:
    MainWindow()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    // Finds a line edit of the window by its object name.
    static QLineEdit *box(TfmMain &window, const char *name) { return &Named<QLineEdit>(window, name); }
    // Sends only a key press, straight to the widget and synchronously, so its effect can be
    // checked on the next line.
    static void type(QWidget *target, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
    }

};

} // namespace

TEST_F(MainWindow, BuildsGroupsAndNamesEveryPage)
{
    TfmMain window(testGroups());
    EXPECT_EQ(window.objectName(), QStringLiteral("fmMain"));
    ASSERT_EQ(window.ListBox()->count(), 3);
    // Each list item is two spaces, the group's number with two digits starting at 01, a dot and
    // the group name.
    EXPECT_EQ(window.ListBox()->item(0)->text(), QStringLiteral("  01. Состояние"));
    EXPECT_EQ(window.ListBox()->item(2)->text(), QStringLiteral("  03. Norbix Manager"));
    EXPECT_EQ(window.Pages().Count(), 6);
    QStringList names;
    for (int i = 0; i < window.Pages().Count(); ++i)
        names.append(window.Pages().GetItem(i)->objectName());
    // Pages() lists each group's tabbed page followed by its tab pages, in group order. A name
    // used again gets a suffix counted per name: fmStatus, fmStatus_1, fmStatus_2.
    EXPECT_EQ(names, (QStringList{QStringLiteral("fmTabbedPage"), QStringLiteral("fmStatus"),
                                  QStringLiteral("fmStatus_1"), QStringLiteral("fmTabbedPage_1"),
                                  QStringLiteral("fmStatus_2"), QStringLiteral("fmTabbedPage_2")}));
    EXPECT_EQ(window.ShownPage(), window.Groups().first()) << "first start shows group 01";
    EXPECT_EQ(window.Groups().first()->PageControl()->tabText(0), QStringLiteral("Запросы"));
    // The caption is built from the driver's port and baud rate, with the other connection fields
    // left empty or zero.
    const TConnectionInfo connection{0, Driver().get_ComNumber(), Driver().get_BaudRate(), {}, {}, 0};
    EXPECT_EQ(window.windowTitle(), ConnectionCaption(GetDefCaption(), connection));
    EXPECT_EQ(box(window, "edtPassword")->text(), QString::number(Driver().get_Password()));
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindow, StatusLineAfterSuccessAndFailure)
{
    TfmMain window(testGroups());
    // Item 1 is the first status page of group 01.
    TPage *page = window.Pages().GetItem(1);
    QStringList seenAtStart;
    EXPECT_TRUE(page->runHandler([&](TDriver &driver) {
        // Read inside the body, after ctStart has been handled and before the driver call.
        seenAtStart = {box(window, "edtResult")->text(), box(window, "edtTime")->text()};
        TPage::Check(driver.Connect());
    }));
    EXPECT_EQ(seenAtStart, (QStringList{QString(), QString()})) << "ctStart clears the boxes";
    EXPECT_EQ(box(window, "edtResult")->text(), QStringLiteral("(0) Ошибок нет"));
    EXPECT_FALSE(box(window, "edtInput")->text().isEmpty());
    EXPECT_FALSE(box(window, "edtOutput")->text().isEmpty());
    EXPECT_TRUE(box(window, "edtTime")->text().endsWith(QStringLiteral(" мс")));
    EXPECT_EQ(box(window, "edtOperator")->text(), QString::number(Driver().get_OperatorNumber()));

    EXPECT_FALSE(page->runHandler([](TDriver &driver) {
        driver.put_Password(12345);
        TPage::Check(driver.Connect());
    }));
    // On failure the status line shows the driver's code in brackets, then its description.
    const int code = Driver().get_ResultCode();
    EXPECT_NE(code, 0);
    EXPECT_EQ(box(window, "edtResult")->text(),
              QStringLiteral("(%1) %2").arg(code).arg(Driver().get_ResultCodeDescription()));
    // A non-zero code goes to the status line only; no message box is shown.
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST_F(MainWindow, LongFramesAreShownFromTheirStart)
{
    TfmMain window(testGroups());
    window.show();
    TPage *page = window.Pages().GetItem(1);
    // A printed line's frame is far longer than the box.
    page->runHandler([](TDriver &driver) {
        // Forty characters are printed, so the sent frame is longer than the box is wide.
        driver.put_StringForPrinting(QString(40, QLatin1Char('x')));
        driver.put_UseReceiptRibbon(true);
        driver.PrintString();
    });
    for (const char *name : {"edtInput", "edtOutput"}) {
        QLineEdit *frame = box(window, name);
        ASSERT_FALSE(frame->text().isEmpty()) << name;
        // The cursor at position 0 keeps the start of the frame in view.
        EXPECT_EQ(frame->cursorPosition(), 0) << name << ": the command code stays in view";
    }
    EXPECT_GT(QFontMetrics(box(window, "edtInput")->font()).horizontalAdvance(box(window, "edtInput")->text()),
              box(window, "edtInput")->width())
        << "the frame does not fit, so the scroll position matters";
}

TEST_F(MainWindow, PasswordBoxTypingAndLeaving)
{
    TfmMain window(testGroups());
    auto *password = &Named<TPasswordEdit>(window, "edtPassword");
    ASSERT_NE(password, nullptr);
    // Selects everything so the typed digit replaces the whole text.
    password->selectAll();
    type(password, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(password->text(), QStringLiteral("5"));
    EXPECT_EQ(Driver().get_Password(), 5);
    type(password, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(password->text(), QStringLiteral("5")) << "letters are discarded";
    // The period is kept in the text, but "5." does not convert, so the driver keeps 5 and one
    // message is shown.
    type(password, Qt::Key_Period, QStringLiteral("."));
    EXPECT_EQ(password->text(), QStringLiteral("5."));
    EXPECT_EQ(Driver().get_Password(), 5);
    EXPECT_EQ(prompts.errors().size(), 1) << "the conversion message is shown once";
    // On leaving the box, the text returns to the last value that converted, with no second
    // message.
    emit password->left();
    EXPECT_EQ(password->text(), QStringLiteral("5"));
    EXPECT_EQ(prompts.errors().size(), 1);
}

TEST_F(MainWindow, PasswordBoxPasteChecks)
{
    TfmMain window(testGroups());
    auto *password = &Named<TPasswordEdit>(window, "edtPassword");
    const QString before = password->text();
    // 1025 digits is more than the box accepts, so the paste is refused and the text is left as it
    // was.
    QGuiApplication::clipboard()->setText(QString(1025, QLatin1Char('7')));
    password->setFocus();
    // Ctrl+V sent as a key press takes the same checked path as checkedPaste.
    type(password, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(password->text(), before);
    EXPECT_EQ(prompts.errors(), QStringList{QStringLiteral("Некорректное значение в поле \"Password\"")});

    // A value with a decimal point is refused as well, with a second message.
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5"));
    password->checkedPaste();
    EXPECT_EQ(password->text(), before);
    EXPECT_EQ(prompts.errors().size(), 2);

    // With everything selected, a valid number replaces the text and reaches the driver.
    password->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("17"));
    password->checkedPaste();
    EXPECT_EQ(password->text(), QStringLiteral("17"));
    EXPECT_EQ(Driver().get_Password(), 17);
    EXPECT_EQ(prompts.errors().size(), 2);
}

TEST_F(MainWindow, SettingsRoundTrip)
{
    {
        TfmMain window(testGroups());
        window.ListBox()->setCurrentRow(0);
        window.Groups().first()->PageControl()->setCurrentIndex(1);
        // Item 2 of Pages() is fmStatus_1, the page on the second tab of group 01.
        static_cast<TStatusPage *>(window.Pages().GetItem(2))->seValue->setValue(42);
        window.resize(800, 600);
        box(window, "edtPassword")->setText(QStringLiteral("29"));
    }
    QSettings stored(SettingsStore::fileName(), QSettings::IniFormat);
    stored.beginGroup(QLatin1String(SettingsStore::ParamGroup));
    for (const char *name : {"PageIndex", "TabIndex", "MPWidth", "MPHeigth", "MPTop", "MPLeft", "MPMaximized"})
        EXPECT_TRUE(stored.contains(QLatin1String(name))) << name;
    EXPECT_EQ(stored.value(QStringLiteral("TabIndex")).toInt(), 1);
    EXPECT_EQ(stored.value(QStringLiteral("MPWidth")).toInt(), 800);
    EXPECT_EQ(stored.value(QStringLiteral("fmMain.pnlMain.pnlInfo.edtPassword")).toString(), QStringLiteral("29"));
    // A page control's key is its path of object names. The tab widget is followed by an empty
    // segment, then the page name and the control name.
    EXPECT_EQ(stored.value(QStringLiteral("fmMain.pnlMain.pnlSite.fmTabbedPage.PageControl..fmStatus_1.seValue")).toInt(), 42);
    // The result box of the status line is not saved.
    EXPECT_FALSE(stored.contains(QStringLiteral("fmMain.pnlMain.pnlInfo.edtResult")));

    // Gives the driver a different password, so reading 29 afterwards proves that the restore set
    // it.
    Driver().put_Password(30);
    TfmMain restored(testGroups());
    EXPECT_EQ(restored.ShownPage(), restored.Groups().first());
    EXPECT_EQ(restored.GetTabIndex(), 1);
    EXPECT_EQ(restored.height(), 600);
    EXPECT_EQ(static_cast<TStatusPage *>(restored.Pages().GetItem(2))->seValue->value(), 42);
    EXPECT_EQ(Driver().get_Password(), 29) << "the stored password reaches the driver";
}

// A maximized session stores the normal geometry beside the flag, and the next start opens maximized on
// the screen; a stored size beyond the screen is cut to its work area.
TEST_F(MainWindow, AMaximizedSessionComesBackMaximizedAndTheNormalSizeFitsTheScreen)
{
    // The work area of the primary screen, used as the bound for the stored size.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    {
        TfmMain window(testGroups());
        window.resize(500, 400);
        window.show();
        // Resized before maximizing, so the stored normal size is 500x400.
        window.showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }, WaitTimeoutMs));
    }
    QSettings stored(SettingsStore::fileName(), QSettings::IniFormat);
    stored.beginGroup(QLatin1String(SettingsStore::ParamGroup));
    EXPECT_EQ(stored.value(QStringLiteral("MPMaximized")).toInt(), 1);
    // The stored size is the normal size, not the maximized one.
    EXPECT_EQ(stored.value(QStringLiteral("MPWidth")).toInt(), 500) << "the normal size, not the screen's";
    EXPECT_EQ(stored.value(QStringLiteral("MPHeigth")).toInt(), 400);
    {
        TfmMain restored(testGroups());
        restored.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return restored.isMaximized(); }, WaitTimeoutMs));
    }

    // This QSettings still has the parameter group open, so the keys land in that group.
    stored.setValue(QStringLiteral("MPMaximized"), 0);
    stored.setValue(QStringLiteral("MPWidth"), available.width() + 500);
    stored.setValue(QStringLiteral("MPHeigth"), available.height() + 500);
    // Written out now, so that the next window reads these values.
    stored.sync();
    TfmMain tooLarge(testGroups());
    tooLarge.show();
    EXPECT_FALSE(tooLarge.isMaximized());
    // A size 500 px larger than the work area in both directions is shrunk, so the whole frame,
    // title bar included, stays on the screen.
    EXPECT_TRUE(available.contains(tooLarge.frameGeometry()))
        << "the title bar stays on the screen: " << tooLarge.frameGeometry().y();
}

TEST_F(MainWindow, StoredPageIndexOutsideTheListShowsTheFirstGroup)
{
    // 3 equals the number of groups, 12 is past them and -1 is below zero, so each falls back to
    // group 01. Only 1 selects its own group.
    for (int stored : {3, 12, -1, 1}) {
        {
            // Closed at the end of this scope, so the value is on disk before the window reads it.
            QSettings settings(SettingsStore::fileName(), QSettings::IniFormat);
            // No group is open here, so the key carries the parameter group in its path.
            settings.setValue(QStringLiteral("%1/PageIndex").arg(QLatin1String(SettingsStore::ParamGroup)), stored);
        }
        TfmMain window(testGroups());
        EXPECT_EQ(window.ShownPage(), window.Groups().at(stored == 1 ? 1 : 0)) << stored;
        EXPECT_EQ(window.ListBox()->currentRow(), stored == 1 ? 1 : 0);
    }
}

TEST_F(MainWindow, SavesInsideABatchReachTheFileOnceWhenItEnds)
{
    // Removed so that a size of zero after the saves shows that nothing was written.
    QFile::remove(settingsFileName());
    {
        // While a batch lives, every save is held; the file is written once, when the last batch
        // ends.
        SettingsStore::TSaveBatch batch;
        {
            TfmMain window(testGroups());
            window.resize(800, 600);
        }
        // A start-up dialog saves its part after the main window, as at the program's exit.
        {
            const auto settings = SettingsStore::open();
            // Each opened settings object starts at the top group, whatever an earlier saver left
            // open.
            EXPECT_TRUE(settings->group().isEmpty()) << "each saver starts at the top group";
            settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
            settings->setValue(QStringLiteral("fmReasonCodes.chbCode1"), true);
            // Inside the batch, save reports success even though nothing has been written yet.
            EXPECT_TRUE(SettingsStore::save(*settings));
        }
        EXPECT_EQ(QFileInfo(settingsFileName()).size(), 0) << "nothing is written before the batch ends";
    }
    QSettings stored(settingsFileName(), QSettings::IniFormat);
    stored.beginGroup(QLatin1String(SettingsStore::ParamGroup));
    EXPECT_EQ(stored.value(QStringLiteral("MPWidth")).toInt(), 800);
    EXPECT_TRUE(stored.value(QStringLiteral("fmReasonCodes.chbCode1")).toBool());
    // The written file is readable by no one but its owner.
    EXPECT_EQ(QFileInfo(settingsFileName()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST_F(MainWindow, SettingsThatCannotBeWrittenAreReportedOnceNamingTheFile)
{
    // A folder where the file should be: every write fails, as on a full disk.
    const QString blocked = QFileInfo(settingsFileName()).absolutePath() + QStringLiteral("/blocked.ini");
    QDir().mkpath(blocked);
    SettingsStore::setFileName(blocked);
    // Until the handler is cleared, a failed write shows a message naming the file.
    SettingsStore::setWriteFailureHandler(ReportSettingsWriteFailure);
    {
        SettingsStore::TSaveBatch batch;
        TfmMain window(testGroups());
    }
    // Saved outside a batch as well, by a dialog closed during the run.
    const auto settings = SettingsStore::open();
    settings->setValue(QStringLiteral("fmReasonCodes.chbCode1"), true);
    // A save outside a batch writes at once and reports the failure.
    EXPECT_FALSE(SettingsStore::save(*settings));
    SettingsStore::setWriteFailureHandler({});
    // Both the batch and the later save failed, yet only one message was shown.
    ASSERT_EQ(prompts.errors().size(), 1) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompts.errors().constFirst().contains(QDir::toNativeSeparators(blocked)))
        << prompts.errors().constFirst().toStdString();
}

// The workbench closed as the program ends it (every window saves into one batch, written at the end) while
// the settings cannot be written: a message box and a warning name the file, and the file keeps what it held.
TEST_F(MainWindow, SettingsThatCannotBeWrittenAtCloseAreReportedAndTheOldFileKept)
{
    const struct {
        TWriteFault fault;
        const char *name;
    } cases[] = {{TWriteFault::FolderIsAFile, "the folder is a file"},
                 {TWriteFault::FolderWithoutWritePermission, "a folder without write permission"},
                 {TWriteFault::FullDisk, "a full disk"}};
    // Valid settings file content, which must be unchanged after each failed close.
    const QByteArray oldContent = "[SOFTWARE/ZV/Tests/Tavrix/A4/Param]\nMPWidth=700\n";
    SettingsStore::setWriteFailureHandler(ReportSettingsWriteFailure);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so one fault leaves nothing behind for the next.
        const QTemporaryDir config;
        const QString fileName = config.filePath(QStringLiteral("ZV/TavrixTst.ini"));
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        {
            QFile file(fileName);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(oldContent);
        }
        SettingsStore::setFileName(fileName);
        const qsizetype errorsBefore = prompts.errors().size();
        const TCapturedLog log(lcSettings());
        {
            // Declared in this order on purpose. The fault is applied only after the window has
            // been shown and resized. The batch starts after the close click. On leaving the
            // scope, the window saves into the batch, the batch writes while the fault still
            // holds, and only then is the fault undone.
            std::optional<TWriteFaultScope> fault;
            std::optional<SettingsStore::TSaveBatch> saveOnce;
            TfmMain window(testGroups());
            window.show();
            window.resize(810, 600);
            fault.emplace(c.fault, fileName);
            Click(window, "btnClose");
            saveOnce.emplace();
        }
        const QString shownName = QDir::toNativeSeparators(fileName);
        // Exactly one new message box, naming the file with native separators.
        ASSERT_EQ(prompts.errors().size(), errorsBefore + 1) << prompts.errors().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(prompts.errors().constLast().contains(shownName)) << prompts.errors().constLast().toStdString();
        // Exactly one warning in the settings category, naming the file.
        ASSERT_EQ(TCapturedLog::messages().size(), 1) << TCapturedLog::messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(TCapturedLog::messages().constFirst().contains(fileName));
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The failed write left the old content in place.
        EXPECT_EQ(file.readAll(), oldContent);
    }
    SettingsStore::setWriteFailureHandler({});
}

TEST_F(MainWindow, SettingsReadWithAFormatErrorAreSavedWithoutAFalseAlarm)
{
    {
        QFile file(settingsFileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A valid section followed by a broken header line and a line with no key, so QSettings
        // reads the file with a format error.
        file.write("[SOFTWARE/ZV/Tests/Tavrix/A4/Param]\nMPWidth=700\n[broken\n=\\x\n");
    }
    ASSERT_EQ(QSettings(settingsFileName(), QSettings::IniFormat).status(), QSettings::FormatError);
    SettingsStore::setWriteFailureHandler(ReportSettingsWriteFailure);
    {
        SettingsStore::TSaveBatch batch;
        TfmMain window(testGroups());
        window.resize(810, 600);
    }
    SettingsStore::setWriteFailureHandler({});
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    const QSettings stored(settingsFileName(), QSettings::IniFormat);
    // Read without an open group, so the key holds the whole section path. The new width 810
    // replaced 700 and no message was shown.
    EXPECT_EQ(stored.value(QStringLiteral("SOFTWARE/ZV/Tests/Tavrix/A4/Param/MPWidth")).toInt(), 810);
}

// With nothing chosen the interface follows LANG, and the menu ticks the language the interface shows.
// Choosing either entry, the ticked one too, stores it and says it applies from the next start, which then
// follows the choice whatever LANG says.
TEST_F(MainWindow, TheLanguageMenuTicksTheLanguageInEffectAndKeepsAChoice)
{
    const struct {
        const char *lang;
        const char *ticked;
        const char *chosen;
        const char *storedLanguage;
        const char *laterLang;
    } cases[] = {{"en_US.UTF-8", "miEnglish", "miRussian", "RU", "en_US.UTF-8"},
                 {"ru_RU.UTF-8", "miRussian", "miEnglish", "EN", "ru_RU.UTF-8"},
                 {"en_US.UTF-8", "miEnglish", "miEnglish", "EN", "ru_RU.UTF-8"}};
    const QString restartMessage = GetRes("Для измения языка необходимо перезапустить приложение");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.chosen);
        const QTemporaryDir config;
        // A fresh config folder for each case, so no earlier case's stored language is found.
        const TEnvironmentVariable configHome("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        const TEnvironmentVariable lang("LANG", c.lang);
        // Cleared so that the LANG set for this case is read again.
        LangUtils::resetLanguageCache();
        const qsizetype messagesBefore = prompts.informations().size();
        {
            TfmMain window(testGroups());
            const auto tickedActions = [&window] {
                QStringList names;
                for (const char *name : {"miRussian", "miEnglish"})
                    if (window.findChild<QAction *>(QLatin1String(name))->isChecked())
                        names.append(QLatin1String(name));
                return names;
            };
            EXPECT_EQ(tickedActions(), QStringList{QLatin1String(c.ticked)});
            window.findChild<QAction *>(QLatin1String(c.chosen))->trigger();
            EXPECT_EQ(tickedActions(), QStringList{QLatin1String(c.chosen)});
        }
        // Each choice, even of the entry already ticked, shows the restart message once.
        ASSERT_EQ(prompts.informations().size(), messagesBefore + 1);
        EXPECT_EQ(prompts.informations().constLast(), restartMessage);
        const QSettings stored(GetLanguageParamsFileName(), QSettings::IniFormat);
        EXPECT_EQ(stored.value(QStringLiteral("Locale/Lang")).toString(), QLatin1String(c.storedLanguage));

        // The next start, perhaps under another LANG.
        const TEnvironmentVariable laterLang("LANG", c.laterLang);
        LangUtils::resetLanguageCache();
        // The interface locale is the stored language in lower case.
        EXPECT_EQ(InterfaceLocaleName(), QString::fromLatin1(c.storedLanguage).toLower());
        TfmMain restarted(testGroups());
        EXPECT_TRUE(restarted.findChild<QAction *>(QLatin1String(c.chosen))->isChecked());
    }
    // Cleared so that tests after this one read the language from their own environment.
    LangUtils::resetLanguageCache();
}

TEST_F(MainWindow, PagesAreLaidOutWhenFirstShownNotAtStartUp)
{
    TfmMain window(testGroups());
    window.show();
    // Lets the pending layout requests run, so the shown tab is laid out.
    QCoreApplication::processEvents();
    TfmTabbedPage *first = window.Groups().at(0);
    const auto sizeAsked = [](TPage *page) { return static_cast<TStatusPage *>(page)->sizeAsked; };
    // A layout's geometry becomes valid only once the layout has placed its widgets.
    const auto laidOut = [](const TPage *page) { return page->layout()->geometry().isValid(); };
    EXPECT_TRUE(laidOut(first->PageAt(0)));
    // Neither the hidden tab nor the hidden group was asked for its size at start.
    EXPECT_EQ(sizeAsked(first->PageAt(1)), 0) << "a tab never opened";
    EXPECT_EQ(sizeAsked(window.Groups().at(1)->PageAt(0)), 0) << "a group never opened";

    first->PageControl()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_GT(sizeAsked(first->PageAt(1)), 0);
    EXPECT_TRUE(laidOut(first->PageAt(1)));
    EXPECT_TRUE(first->PageAt(1)->isVisible());
}

TEST_F(MainWindow, AGroupThatFailsToUpdateIsStillTheOnlyGroupShown)
{
    const TPageGroups groups = {{QStringLiteral("Состояние"), {CreatePage<TStatusPage>}},
                                {QStringLiteral("Регистрация чеков"), {CreatePage<TFailingPage>}}};
    {
        TfmMain window(groups);
        window.show();
        // Showing group 2 calls the failing UpdatePage. The switch still completes, and the
        // failure is shown as a message.
        window.ListBox()->setCurrentRow(1);
        EXPECT_EQ(window.ShownPage(), window.Groups().at(1));
        EXPECT_TRUE(window.Groups().at(1)->isVisible());
        EXPECT_FALSE(window.Groups().at(0)->isVisible()) << "the group left is hidden";
        EXPECT_EQ(prompts.errors(), QStringList{QStringLiteral("Параметр модели не найден")});
        window.ListBox()->setCurrentRow(0);
        EXPECT_EQ(window.ShownPage(), window.Groups().at(0));
        EXPECT_FALSE(window.Groups().at(1)->isVisible());
        // Left on the failing group, so the next start restores it.
        window.ListBox()->setCurrentRow(1);
    }
    // Shown at start: the switch completes, and the start-up steps after it are skipped.
    TfmMain restarted(groups);
    restarted.show();
    EXPECT_EQ(restarted.ShownPage(), restarted.Groups().at(1));
    EXPECT_FALSE(restarted.Groups().at(0)->isVisible());
    // Three messages: the first switch to the failing group, the switch back to it, and the
    // restored start.
    EXPECT_EQ(prompts.errors().size(), 3);
    // The caption step comes after the failed switch, so the title stays the default.
    EXPECT_EQ(restarted.windowTitle(), QStringLiteral("Тест драйвера")) << "the caption step did not run";
}

TEST_F(MainWindow, APageIsBuiltWhenFirstShownWithWhatTheStartGaveTheOthers)
{
    const QString site = QStringLiteral("fmMain.pnlMain.pnlSite.");
    // The second tab of group 01 and the only page of the second group, named by their place in
    // deferredGroups.
    const QString secondTabKey = site + QStringLiteral("fmTabbedPage.PageControl..fmDeferred_1.edtText");
    const QString neverShownKey = site + QStringLiteral("fmTabbedPage_1.PageControl..fmDeferred_2.edtText");
    {
        QSettings settings(SettingsStore::fileName(), QSettings::IniFormat);
        settings.beginGroup(QLatin1String(SettingsStore::ParamGroup));
        // Stored before the window starts, so the values are read at start-up.
        settings.setValue(secondTabKey, QStringLiteral("saved"));
        settings.setValue(neverShownKey, QStringLiteral("kept"));
    }
    {
        TfmMain window(deferredGroups());
        TfmTabbedPage *first = window.Groups().at(0);
        const auto page = [](TfmTabbedPage *group, int tab) { return static_cast<TDeferredPage *>(group->PageAt(tab)); };
        // The shown tab's page is built at start and initialised once.
        EXPECT_TRUE(page(first, 0)->isBuilt()) << "the shown tab's page gets UpdatePage";
        EXPECT_EQ(page(first, 0)->initialized, 1);
        EXPECT_FALSE(page(first, 1)->isBuilt());
        EXPECT_EQ(page(first, 1)->edtText, nullptr);
        // An unbuilt page has no controls and has not been initialised.
        EXPECT_EQ(page(first, 1)->initialized, 0) << "Initialize waits for the controls";
        // An unbuilt page already has its final object name, so its settings keys are known.
        EXPECT_EQ(page(window.Groups().at(1), 0)->objectName(), QStringLiteral("fmDeferred_2")) << "named at start";
        EXPECT_EQ(first->PageControl()->tabText(1), QStringLiteral("Связь"));

        first->PageControl()->setCurrentIndex(1);
        TDeferredPage *second = page(first, 1);
        ASSERT_TRUE(second->isBuilt());
        EXPECT_EQ(second->initialized, 1);
        // Initialize ran while the edit still held its design text. The stored value was applied
        // after it.
        EXPECT_EQ(second->textAtInitialize, QStringLiteral("design")) << "Initialize runs before the restore";
        EXPECT_EQ(second->edtText->text(), QStringLiteral("saved"));
        // A second ensureBuilt on a built page does nothing, so Initialize is not run again.
        second->ensureBuilt();
        EXPECT_EQ(second->initialized, 1) << "built once";
        second->edtText->setText(QStringLiteral("changed"));
        EXPECT_FALSE(page(window.Groups().at(1), 0)->isBuilt());
    }
    QSettings stored(SettingsStore::fileName(), QSettings::IniFormat);
    stored.beginGroup(QLatin1String(SettingsStore::ParamGroup));
    EXPECT_EQ(stored.value(secondTabKey).toString(), QStringLiteral("changed"));
    // The page in the second group was never built, yet its value read at start is written back
    // unchanged.
    EXPECT_EQ(stored.value(neverShownKey).toString(), QStringLiteral("kept")) << "a page never built writes back what was read";
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindow, APageCreatedOutsideTheMainWindowIsBuiltAtOnce)
{
    // Created with no owner: built at once, and never initialised.
    TDeferredPage page(nullptr);
    EXPECT_TRUE(page.isBuilt());
    ASSERT_NE(page.edtText, nullptr);
    EXPECT_EQ(page.initialized, 0) << "only the main window initialises its pages";
}
