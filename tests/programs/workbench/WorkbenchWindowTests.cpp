// The whole workbench window with every registered page: its size, its scrolling tabs, its settings
// keys, and texts shown whole in Russian and in English.
#include "core/SettingsStore.h"
#include "driver/emulator/StoredRecord.h"
#include "driver/TavrixLib_TLB.h"
#include "pages/fiscal_storage/fmuExpayments.h"
#include "pages/fiscal_storage/fmuReasonCodes.h"
#include "pages/receipts/fmuExpayments2.h"
#include "programs/workbench/TavrixPages.h"
#include "shell/fmuMain.h"
#include "shell/fmuTabbedPage.h"
#include "tests/driver/emulator/InstalledEmulatorDialogs.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "toolkit/ControlParams.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>

namespace {

class Workbench : public DriverPageTest
{
protected:
    Workbench()
        : DriverPageTest(TestRegister::Emulated)
    {
        prompts.answerAllQuestions(false);
    }
};

// Selects every group and every tab as the user would, and visits each page once it is laid out.
void walkPages(TfmMain &window, const std::function<void(const QString &where, TPage &page)> &visit)
{
    for (int row = 0; row < window.ListBox()->count(); ++row) {
        window.ListBox()->setCurrentRow(row);
        TfmTabbedPage *group = window.Groups().at(row);
        for (int tab = 0; tab < group->PageControl()->count(); ++tab) {
            group->PageControl()->setCurrentIndex(tab);
            SettleLayouts();
            visit(window.ListBox()->item(row)->text().trimmed() + QStringLiteral(" / ")
                      + group->PageControl()->tabText(tab),
                  *group->PageAt(tab));
        }
    }
}

bool fits(const QSize &size, const QSize &screen)
{
    return size.width() <= screen.width() && size.height() <= screen.height();
}

// Every test page of the window, group pages left out.
QList<TPage *> testPages(const TfmMain &window)
{
    QList<TPage *> pages;
    for (TfmTabbedPage *group : window.Groups())
        for (int tab = 0; tab < group->PageControl()->count(); ++tab)
            pages.append(group->PageAt(tab));
    return pages;
}

QByteArray contentsOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::set<QString> keysOf(QSettings &settings)
{
    const QStringList keys = settings.allKeys();
    return {keys.begin(), keys.end()};
}

// The English catalogue, logging every Russian text it has no translation for.
class RecordingTranslator final : public QTranslator
{
public:
    explicit RecordingTranslator(const QTranslator &catalogue)
        : FCatalogue(catalogue)
    {
    }
    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        QString translation = FCatalogue.translate(context, sourceText, disambiguation, n);
        const QString source = QString::fromUtf8(sourceText);
        const bool russian = std::any_of(source.begin(), source.end(), [](QChar c) {
            return c.script() == QChar::Script_Cyrillic;
        });
        if (translation.isEmpty() && russian)
            missing.insert(QLatin1String(context) + QStringLiteral(": ") + source);
        return translation;
    }
    bool isEmpty() const override { return false; }

    mutable std::set<QString> missing;

private:
    const QTranslator &FCatalogue;
};

class WorkbenchInLanguage : public Workbench, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        if (QLatin1String(GetParam()) == QLatin1String("en")) {
            ASSERT_TRUE(english.load(QStringLiteral("TavrixTst_en"), QStringLiteral(":/i18n")));
            QCoreApplication::installTranslator(&english);
        }
    }
    void TearDown() override { QCoreApplication::removeTranslator(&english); }
    QTranslator english;
};

} // namespace

TEST_P(WorkbenchInLanguage, EveryPageFitsTheWindowAndShowsItsTextsWhole)
{
    TfmMain window(TavrixPageGroups());
    window.show();
    SettleLayouts();
    const QSize defaultSize = window.size();
    EXPECT_TRUE(fits(window.frameGeometry().size(), SmallScreen)) << defaultSize.width() << "x" << defaultSize.height();
    int pages = 0;
    walkPages(window, [&](const QString &where, TPage &page) {
        ++pages;
        EXPECT_EQ(window.size(), defaultSize) << "switching to " << where.toStdString() << " resized the window";
        EXPECT_TRUE(fits(window.minimumSizeHint(), SmallScreen)) << where.toStdString();
        const QStringList cut = CutTexts(window);
        EXPECT_TRUE(cut.isEmpty()) << where.toStdString() << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
        // A page taller than its tab scrolls there instead of pushing the status line off the window.
        const auto *sheet = qobject_cast<QScrollArea *>(page.parentWidget()->parentWidget());
        ASSERT_NE(sheet, nullptr) << where.toStdString();
        if (page.minimumSizeHint().height() > sheet->viewport()->height()) {
            EXPECT_GT(sheet->verticalScrollBar()->maximum(), 0) << where.toStdString();
        }
    });
    EXPECT_GT(pages, 40);
}

// The window maximised on the small screen: every page fits its tab's width, so no text hides past the
// right edge until the user scrolls sideways.
TEST_P(WorkbenchInLanguage, OnTheSmallScreenEveryPageShowsItsWholeWidth)
{
    TfmMain window(TavrixPageGroups());
    window.show();
    window.resize(SmallScreen);
    SettleLayouts();
    ASSERT_EQ(window.size(), SmallScreen);
    int pages = 0;
    walkPages(window, [&](const QString &where, TPage &page) {
        ++pages;
        const auto *sheet = qobject_cast<QScrollArea *>(page.parentWidget()->parentWidget());
        ASSERT_NE(sheet, nullptr) << where.toStdString();
        EXPECT_EQ(sheet->horizontalScrollBar()->maximum(), 0)
            << where.toStdString() << ": the page needs " << page.minimumSizeHint().width() << " px, its tab shows "
            << sheet->viewport()->width();
        const QStringList cut = CutTexts(window);
        EXPECT_TRUE(cut.isEmpty()) << where.toStdString() << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
    });
    EXPECT_GT(pages, 40);
}

INSTANTIATE_TEST_SUITE_P(RussianAndEnglish, WorkbenchInLanguage, ::testing::Values("ru", "en"));

TEST_F(Workbench, EveryRussianTextOfEveryPageHasItsEnglishEntry)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("TavrixTst_en"), QStringLiteral(":/i18n")));
    RecordingTranslator recording(english);
    QCoreApplication::installTranslator(&recording);
    {
        TfmMain window(TavrixPageGroups());
        window.show();
        walkPages(window, [](const QString &, TPage &) {});
    }
    QCoreApplication::removeTranslator(&recording);
    QStringList missing(recording.missing.begin(), recording.missing.end());
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " texts without English:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Workbench, ScrollingSheetsAddNoSegmentToTheSettingsKeys)
{
    std::set<QString> expected{QStringLiteral("fmMain.pnlMain.pnlInfo.edtPassword"), QStringLiteral("PageIndex"),
                               QStringLiteral("TabIndex"), QStringLiteral("MPWidth"), QStringLiteral("MPHeigth"),
                               QStringLiteral("MPTop"), QStringLiteral("MPLeft"), QStringLiteral("MPMaximized")};
    {
        TfmMain window(TavrixPageGroups());
        window.show();
        SettleLayouts();
        // Each page's keys as a plain unnamed tab sheet gave them: the group, its tab widget, an empty
        // segment for the sheet, the page.
        QTemporaryDir folder;
        for (TfmTabbedPage *group : window.Groups()) {
            for (int tab = 0; tab < group->PageControl()->count(); ++tab) {
                TPage *page = group->PageAt(tab);
                page->ensureBuilt();
                QSettings alone(folder.filePath(page->objectName()), QSettings::IniFormat);
                SaveControlParams(QStringLiteral("fmMain.pnlMain.pnlSite.%1.PageControl..%2")
                                      .arg(group->objectName(), page->objectName()),
                                  page, alone);
                const std::set<QString> keys = keysOf(alone);
                expected.insert(keys.begin(), keys.end());
            }
        }
    }
    QSettings stored(SettingsStore::fileName(), QSettings::IniFormat);
    stored.beginGroup(QLatin1String(SettingsStore::ParamGroup));
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(keysOf(stored), expected);
}

TEST_F(Workbench, AStartThatShowsOnlyTheRestoredPageWritesTheSettingsBackByteForByte)
{
    constexpr int RestoredGroup = 6;
    constexpr int RestoredTab = 2;
    {
        TfmMain window(TavrixPageGroups());
        // The start-up dialogs beside the window, as the program makes them; used, so their states are saved.
        TfmReasonCodes reasonCodes;
        reasonCodes.SetCode(0x80000004u);
        TfmExPayments2 exPayments2;
        TfmExPayments exPayments;
        for (TExPaymentsForm *dialog : std::initializer_list<TExPaymentsForm *>{&exPayments2, &exPayments}) {
            dialog->show();
            Named<QLineEdit>(*dialog, dialog->EditName(dialog->LastIndex())).setText(QStringLiteral("1,5"));
            Click(*dialog, "btnOk");
        }
        // Shown, as the second start is, so both save the same centred position.
        window.show();
        for (TPage *page : testPages(window))
            page->ensureBuilt();
        window.ListBox()->setCurrentRow(RestoredGroup);
        window.Groups().at(RestoredGroup)->PageControl()->setCurrentIndex(RestoredTab);
    }
    const QByteArray saved = contentsOf(settingsFileName());
    ASSERT_GT(saved.count("fmMain.pnlMain.pnlSite."), 400) << "every page's values";
    {
        TfmMain window(TavrixPageGroups());
        const TfmReasonCodes reasonCodes;
        const TfmExPayments2 exPayments2;
        const TfmExPayments exPayments;
        window.show();
        SettleLayouts();
        EXPECT_TRUE(reasonCodes.findChildren<QCheckBox *>().isEmpty()) << "the dialog's boxes come when it is used";
        EXPECT_TRUE(exPayments2.findChildren<QLineEdit *>().isEmpty()) << "the dialog's edits come when it is shown";
        EXPECT_EQ(exPayments.Summ(TfmExPayments::Last), Currency::fromScaled(15000));
        EXPECT_EQ(window.GetTabIndex(), RestoredTab);
        QStringList built;
        for (TPage *page : testPages(window))
            if (page->isBuilt())
                built.append(page->objectName());
        // The group's first tab gets UpdatePage before the restored tab is selected.
        TfmTabbedPage *group = window.Groups().at(RestoredGroup);
        EXPECT_EQ(built, (QStringList{group->PageAt(0)->objectName(), group->PageAt(RestoredTab)->objectName()}));
    }
    EXPECT_EQ(contentsOf(settingsFileName()).toStdString(), saved.toStdString());
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

// A register file SQLite finds malformed, as the programs start on it: the workbench asks once whether to reset it and,
// declined, names the file and what is wrong; its next driver call asks again, and once agreed the pages work.
TEST_F(Workbench, AMalformedRegisterFileIsNamedAndThePagesWorkOnceTheUserResetsIt)
{
    const MalformedBuiltInRegister malformed;
    ASSERT_FALSE(HasFatalFailure());
    const EmulatorFixture &damaged = malformed.damaged;

    prompts.answerQuestion(false);
    TfmMain window(TavrixPageGroups());
    window.show();
    SettleLayouts();
    ASSERT_EQ(prompts.questions().size(), 1);
    const QStringList errors = prompts.errors();
    ASSERT_EQ(errors.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(errors.first().contains(damaged.databasePath())) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains(QStringLiteral("database disk image is malformed"))) << errors.first().toStdString();

    window.ListBox()->setCurrentRow(0);
    TPage *status = window.Groups().at(0)->PageAt(0);
    status->ensureBuilt();
    // Declined again at a button, the question is asked once and the failure named once.
    prompts.answerQuestion(false);
    Named<QPushButton>(*status, "btnShortEcrStatus").click();
    EXPECT_EQ(prompts.questions().size(), 2);
    EXPECT_EQ(prompts.errors().size(), 2) << prompts.errors().join(QLatin1Char('\n')).toStdString();

    prompts.answerQuestion(true);
    Named<QPushButton>(*status, "btnShortEcrStatus").click();
    EXPECT_EQ(prompts.questions().size(), 3);
    EXPECT_EQ(Named<QLineEdit>(window, "edtResult").text(), QStringLiteral("(0) Ошибок нет"));
    EXPECT_EQ(prompts.errors().size(), 2) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

// Damage the start did not read, met by a page's button: the call asks as the start does. Declined, the call fails
// with its error beside no success on the status line, and the next start asks again; agreed, a copy of the file is
// kept byte for byte, the status line says the register was reset and the call not done, and the same button works.
TEST_F(Workbench, DamageMetByAPageButtonIsAskedAboutAndAResetKeepsTheFileByteForByte)
{
    const InstalledEmulatorDialogs dialogs;
    const QString path = emulator.databasePath();
    {
        TZelfa setup(device);
        ASSERT_EQ(registerFiscalStorage(setup), 0);
        ASSERT_EQ(setup.get_ResultCode(), 0);
    }
    ASSERT_NO_FATAL_FAILURE(overwriteTablePage(path, "fn_documents"));
    const QByteArray before = contentsOf(path);
    TfmMain window(TavrixPageGroups());
    window.show();
    SettleLayouts();
    window.ListBox()->setCurrentRow(0);
    TPage *status = window.Groups().at(0)->PageAt(0);
    status->ensureBuilt();
    const auto result = [&window] { return Named<QLineEdit>(window, "edtResult").text(); };

    prompts.answerQuestion(false);
    Named<QPushButton>(*status, "btnShortEcrStatus").click();
    ASSERT_EQ(prompts.questions().size(), 1);
    EXPECT_TRUE(prompts.questions().first().contains(path)) << prompts.questions().first().toStdString();
    ASSERT_EQ(prompts.errors().size(), 1);
    EXPECT_TRUE(prompts.errors().first().contains(QStringLiteral("database disk image is malformed")));
    EXPECT_FALSE(result().startsWith(QStringLiteral("(0)"))) << result().toStdString();
    EXPECT_TRUE(result().contains(QStringLiteral("database disk image is malformed"))) << result().toStdString();
    // A restart asks before it opens the file, which the call left as it was.
    EXPECT_THROW(EmulatedRegister::create(emulator.options()), EStoredRecordError);
    EXPECT_EQ(prompts.questions().size(), 2);
    EXPECT_EQ(contentsOf(path), before);

    prompts.answerQuestion(true);
    Named<QPushButton>(*status, "btnShortEcrStatus").click();
    EXPECT_EQ(prompts.questions().size(), 3);
    EXPECT_EQ(result(), QStringLiteral("(-50) Эмулятор ККТ сброшен в заводское состояние, команда не выполнена"));
    Named<QPushButton>(*status, "btnShortEcrStatus").click();
    EXPECT_EQ(result(), QStringLiteral("(0) Ошибок нет"));
    const QStringList kept =
        QDir(QFileInfo(path).absolutePath()).entryList({QFileInfo(path).fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(contentsOf(QFileInfo(path).absolutePath() + QLatin1Char('/') + kept.first()), before);
    EXPECT_EQ(prompts.errors().size(), 1) << prompts.errors().join(QLatin1Char('\n')).toStdString();

    // The pages go on with the new file: the FN is new, and registers as before.
    {
        TZelfa check(device);
        ASSERT_EQ(check.FNGetStatus(), 0);
        EXPECT_EQ(check.get_DocumentNumber(), 0);
        EXPECT_EQ(registerFiscalStorage(check), 0) << check.get_ResultCodeDescription().toStdString();
    }
    EXPECT_NO_THROW(EmulatedRegister::create(emulator.options())) << "a restart asks nothing more";
    EXPECT_EQ(prompts.questions().size(), 3);
}

// The pages built after start-up reach the driver no more than they did when every page was built at start.
class WorkbenchOnRecording : public DriverPageTest
{
protected:
    WorkbenchOnRecording()
        : DriverPageTest(TestRegister::Recording)
    {
        prompts.answerAllQuestions(false);
    }
};

TEST_F(WorkbenchOnRecording, BuildingThePagesLaterMakesNoDriverCall)
{
    TfmMain window(TavrixPageGroups());
    const QList<TPage *> pages = testPages(window);
    ASSERT_GT(std::count_if(pages.begin(), pages.end(), [](TPage *page) { return !page->isBuilt(); }), 40);
    control->clearLog();
    for (TPage *page : pages)
        page->ensureBuilt();
    EXPECT_EQ(control->log(), QStringList());
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}
