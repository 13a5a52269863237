// The workbench as an English user starts it: LANG=en_US.UTF-8 and no language file. Every page is
// visited and its buttons pressed; no Russian text may show in captions, labels, lists, reports or the
// status line's result, except texts the register itself returned.
#include "core/LangUtils.h"
#include "driver/ZelfaFactory.h"
#include "driver/untDriver.h"
#include "shell/fmuMain.h"
#include "shell/fmuTabbedPage.h"
#include "programs/workbench/TavrixPages.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/PageFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

namespace {

bool hasCyrillic(const QString &text)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

// The emulated register, remembering every text it answered: those are the register's data, which stay
// in its own language.
class TextRecordingControl final : public IZelfa50
{
public:
    explicit TextRecordingControl(std::shared_ptr<IZelfa50> control)
        : FControl(std::move(control))
    {
    }
    DispId GetIDOfName(const QString &name) override { return FControl->GetIDOfName(name); }
    QVariant GetProperty(DispId id) override { return remember(FControl->GetProperty(id)); }
    void PutProperty(DispId id, const QVariant &value) override { FControl->PutProperty(id, value); }
    int32_t Invoke(DispId operation) override { return FControl->Invoke(operation); }
    QVariant InvokeWithArgument(DispId operation, const QVariant &argument) override
    {
        return remember(FControl->InvokeWithArgument(operation, argument));
    }

    // The text without any of the register's answers in it.
    QString withoutRegisterTexts(QString text) const
    {
        const std::lock_guard lock(FMutex);
        // Longest first, so that a short answer does not cut a longer one that contains it.
        std::vector<QString> texts(FTexts.begin(), FTexts.end());
        std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
        for (const QString &answer : texts)
            text.remove(answer);
        return text;
    }

private:
    QVariant remember(QVariant value)
    {
        if (value.typeId() == QMetaType::QString && hasCyrillic(value.toString())) {
            const std::lock_guard lock(FMutex);
            for (const QString &line : value.toString().split(QRegularExpression(QStringLiteral("[\r\n]+"))))
                if (!line.trimmed().isEmpty())
                    FTexts.insert(line.trimmed());
        }
        return value;
    }

    std::shared_ptr<IZelfa50> FControl;
    mutable std::mutex FMutex;
    std::set<QString> FTexts;
};

// Buttons that start work lasting until the user stops it, or that only open a dialog the test cannot
// answer (file choosers are answered by the scripted prompts).
const std::set<QString> ButtonsNotPressed = {};

class EnglishWorkbench : public DriverPageTest
{
protected:
    EnglishWorkbench()
        : DriverPageTest(TestRegister::Emulated)
    {
        prompts.answerAllQuestions(false);
        prompts.cancelAllFileDialogs();
        LangUtils::resetLanguageCache();
        registerControl = std::make_shared<TextRecordingControl>(device);
        ZelfaFactory::setBuiltInControlMaker([this] { return registerControl; });
    }
    ~EnglishWorkbench() override
    {
        QCoreApplication::removeTranslator(&FTranslator);
        LangUtils::resetLanguageCache();
    }
    void SetUp() override
    {
        // As the program chooses its catalogue at start.
        ASSERT_TRUE(LoadInterfaceTranslation(FTranslator));
        QCoreApplication::installTranslator(&FTranslator);
        ASSERT_FALSE(QFileInfo::exists(GetLanguageParamsFileName()));
        // A registered fiscal storage, so that the pages' reports run to their end.
        DriverTransaction transaction;
        ASSERT_EQ(registerFiscalStorage(transaction.driver()), 0);
    }

    std::shared_ptr<TextRecordingControl> registerControl;

private:
    QTemporaryDir FConfigHome;
    const TEnvironmentVariable FLang{"LANG", "en_US.UTF-8"};
    // A fresh configuration folder: no language file.
    const TEnvironmentVariable FConfigHomeVariable{"XDG_CONFIG_HOME", FConfigHome.path().toUtf8()};
    QTranslator FTranslator;
};

// The texts a user reads on the widget and its children, each with where it shows: captions, labels,
// lists and reports; not what the user types into an editable field.
QStringList shownTexts(QWidget *root)
{
    QStringList texts;
    const auto add = [&texts](const QObject *widget, const QString &what, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.append(widget->objectName() + QLatin1Char(' ') + what + QStringLiteral(": ") + text);
    };
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        add(widget, QStringLiteral("title"), widget->windowTitle());
        add(widget, QStringLiteral("hint"), widget->toolTip());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label, QStringLiteral("label"), label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, QStringLiteral("caption"), button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(group, QStringLiteral("caption"), group->title());
        else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo, QStringLiteral("item"), combo->itemText(i));
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                add(list, QStringLiteral("item"), list->item(i)->text());
        } else if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, QStringLiteral("tab"), tabs->tabText(i));
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget); memo && memo->isReadOnly()) {
            for (const QString &line : memo->toPlainText().split(QLatin1Char('\n')))
                add(memo, QStringLiteral("report"), line);
        } else if (auto *rich = qobject_cast<QTextEdit *>(widget); rich && rich->isReadOnly()) {
            for (const QString &line : rich->toPlainText().split(QLatin1Char('\n')))
                add(rich, QStringLiteral("report"), line);
        }
    }
    return texts;
}

// Closes any dialog that a pressed button opens, after the test has read it.
class DialogCloser final : public QObject
{
public:
    explicit DialogCloser(std::function<void(QWidget *dialog)> read)
        : FRead(std::move(read))
    {
        connect(&FTimer, &QTimer::timeout, this, [this] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                FRead(dialog);
                dialog->close();
            }
        });
        FTimer.start(20);
    }

private:
    std::function<void(QWidget *dialog)> FRead;
    QTimer FTimer;
};

} // namespace

TEST_F(EnglishWorkbench, EveryPageAndItsResultsShowNoRussianText)
{
    std::set<QString> russian;
    const auto check = [&](const QString &where, const QStringList &texts, bool registerTextsAllowed) {
        for (const QString &text : texts) {
            const QString own = registerTextsAllowed ? registerControl->withoutRegisterTexts(text) : text;
            if (hasCyrillic(own))
                russian.insert(where + QStringLiteral(" / ") + text);
        }
    };

    TfmMain window(TavrixPageGroups());
    window.show();
    SettleLayouts();
    check(QStringLiteral("window"), shownTexts(&window), false);
    const DialogCloser closer([&](QWidget *dialog) { check(QStringLiteral("dialog"), shownTexts(dialog), true); });
    QLineEdit *result = window.findChild<QLineEdit *>(QStringLiteral("edtResult"));
    ASSERT_NE(result, nullptr);

    int pressed = 0;
    for (int row = 0; row < window.ListBox()->count(); ++row) {
        window.ListBox()->setCurrentRow(row);
        TfmTabbedPage *group = window.Groups().at(row);
        for (int tab = 0; tab < group->PageControl()->count(); ++tab) {
            group->PageControl()->setCurrentIndex(tab);
            TPage *page = group->PageAt(tab);
            const QString where = window.ListBox()->item(row)->text().trimmed() + QStringLiteral(" / ")
                                  + group->PageControl()->tabText(tab);
            for (QPushButton *button : page->findChildren<QPushButton *>()) {
                if (!button->isVisibleTo(page) || !button->isEnabled() || ButtonsNotPressed.count(button->objectName()))
                    continue;
                std::fprintf(stderr, "%s: %s\n", qUtf8Printable(where), qUtf8Printable(button->objectName()));
                button->click();
                ++pressed;
                check(where + QStringLiteral(" / ") + button->objectName() + QStringLiteral(" result"),
                      {result->text()}, false);
            }
            check(where, shownTexts(page), true);
        }
    }
    // What the message boxes said; a message may quote the register.
    QStringList messages;
    for (const TPrompt &prompt : prompts.shown())
        messages << prompt.title << prompt.text << prompt.filter;
    check(QStringLiteral("message box"), messages, true);
    EXPECT_GT(pressed, 300);
    const QStringList found(russian.begin(), russian.end());
    EXPECT_TRUE(found.isEmpty()) << found.size() << " Russian texts:\n" << found.join(QLatin1Char('\n')).toStdString();
}

// The Language menu ticks the language the interface shows: English here, and wherever the English
// catalogue loads for the environment.
TEST_F(EnglishWorkbench, TheLanguageMenuTicksTheLanguageTheInterfaceLoaded)
{
    {
        TfmMain window(TavrixPageGroups());
        EXPECT_TRUE(window.findChild<QAction *>(QStringLiteral("miEnglish"))->isChecked());
        EXPECT_FALSE(window.findChild<QAction *>(QStringLiteral("miRussian"))->isChecked());
    }
    for (const char *lang : {"en_US.UTF-8", "en_GB", "en", "ru_RU.UTF-8", "de_DE.UTF-8", "C"}) {
        qputenv("LANG", lang);
        LangUtils::resetLanguageCache();
        QTranslator translator;
        EXPECT_EQ(GetLanguage() == QLatin1String("EN"), LoadInterfaceTranslation(translator)) << lang;
    }
}
