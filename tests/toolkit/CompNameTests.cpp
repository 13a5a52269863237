/*
 * Tests the modal computer-name dialog and the path and geometry helpers beside it. Each dialog
 * test queues an action with onDialog before calling BrowseComputer. The zero-delay timer fires
 * inside the dialog's own event loop, finds the active modal widget and drives it, and the
 * assertions afterwards check what BrowseComputer returned and what the action saw.
 */
#include "toolkit/CompName.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the action on the modal dialog as soon as it is shown.
void onDialog(std::function<void(QDialog &)> action)
{
    // A zero timeout fires once control reaches an event loop, here the modal dialog's; when no
    // modal widget is active at that moment, the action is not run.
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog)
            action(*dialog);
    });
}

QPushButton *buttonOf(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    // Takes the first button box findChild finds in the dialog.
    return dialog.findChild<QDialogButtonBox *>()->button(which);
}

} // namespace

TEST(BrowseComputer, ConfirmedNameIsReturnedTrimmed)
{
    QString prompt;
    // Starts true, so the expectation fails if the action never ran.
    bool okEnabledWhenEmpty = true;
    onDialog([&](QDialog &dialog) {
        prompt = dialog.findChild<QLabel *>()->text();
        auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("edtComputerName"));
        okEnabledWhenEmpty = buttonOf(dialog, QDialogButtonBox::Ok)->isEnabled();
        // Spaces go in at both ends so the test can see them trimmed from the result.
        edit->setText(QStringLiteral("  KASSA-01 "));
        buttonOf(dialog, QDialogButtonBox::Ok)->click();
    });
    QString name;
    // -1 is passed as the help context; the help test below shows that it adds a help button,
    // while 0 leaves only OK and Cancel.
    EXPECT_TRUE(BrowseComputer(nullptr, name, QStringLiteral("Укажите имя компьютера"), -1));
    EXPECT_EQ(name, QStringLiteral("KASSA-01"));
    EXPECT_EQ(prompt, QStringLiteral("Укажите имя компьютера"));
    EXPECT_FALSE(okEnabledWhenEmpty);
}

TEST(BrowseComputer, CancelLeavesTheNameAlone)
{
    onDialog([](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("edtComputerName"))->setText(QStringLiteral("OTHER"));
        buttonOf(dialog, QDialogButtonBox::Cancel)->click();
    });
    // A preset name shows that Cancel neither clears it nor takes the typed text.
    QString name = QStringLiteral("SERVER");
    EXPECT_FALSE(BrowseComputer(nullptr, name, QStringLiteral("Укажите имя компьютера"), -1));
    EXPECT_EQ(name, QStringLiteral("SERVER"));
}

TEST(BrowseComputer, HelpButtonIsShownForAHelpContextAndDoesNothing)
{
    bool stillOpenAfterHelp = false;
    onDialog([&](QDialog &dialog) {
        QPushButton *help = nullptr;
        auto *box = dialog.findChild<QDialogButtonBox *>();
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == QDialogButtonBox::HelpRole)
                help = qobject_cast<QPushButton *>(button);
        }
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), QStringLiteral("&Справка")) << "in the interface's language, as OK and Cancel";
        // Clicking Help must leave the dialog open; it is rejected afterwards so that
        // BrowseComputer returns.
        help->click();
        stillOpenAfterHelp = dialog.isVisible();
        dialog.reject();
    });
    QString name;
    EXPECT_FALSE(BrowseComputer(nullptr, name, QStringLiteral("Укажите имя компьютера"), -1));
    EXPECT_TRUE(stillOpenAfterHelp);

    int buttonsWithoutHelp = 0;
    onDialog([&](QDialog &dialog) {
        buttonsWithoutHelp = static_cast<int>(dialog.findChild<QDialogButtonBox *>()->buttons().size());
        dialog.reject();
    });
    // An empty prompt and help context 0: only OK and Cancel are expected.
    BrowseComputer(nullptr, name, QString(), 0);
    EXPECT_EQ(buttonsWithoutHelp, 2);
}

TEST(CompNameHelpers, RemoveBackSlashKeepsRoots)
{
    const struct { const char *path, *expected; } cases[] = {
        {"C:\\", "C:\\"}, {"\\", "\\"}, {"C:\\Temp\\", "C:\\Temp"}, {"C:\\Temp", "C:\\Temp"}, {"", ""}, {"ab\\\\", "ab\\"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemoveBackSlash(QString::fromLatin1(c.path)), QString::fromLatin1(c.expected)) << c.path;
    QTemporaryDir folder;
    EXPECT_TRUE(DirExists(folder.path()));
    EXPECT_FALSE(DirExists(folder.filePath(QStringLiteral("none"))));
    // A name of whitespace alone comes back as an empty string.
    EXPECT_EQ(ComputerNameFromInput(QStringLiteral(" \t")), QString());
}

TEST(CompNameHelpers, WindowsAreCentredAndKeptOnScreen)
{
    const QSize screen(1000, 800);
    // Centring: (1000 - 200) / 2 = 400 and (800 - 100) / 2 = 350. A window larger than the screen
    // is pinned to the top-left corner.
    EXPECT_EQ(CenteredRect(QRect(0, 0, 200, 100), screen), QRect(400, 350, 200, 100));
    EXPECT_EQ(CenteredRect(QRect(0, 0, 1200, 900), screen).topLeft(), QPoint(0, 0));
    // 900 + 200 spills past 1000, so x becomes 800; 750 + 100 spills past 800, so y becomes 700.
    // Negative coordinates go to 0, and the size is kept.
    EXPECT_EQ(FitRectToScreen(QRect(900, 750, 200, 100), screen), QRect(800, 700, 200, 100));
    EXPECT_EQ(FitRectToScreen(QRect(-50, -10, 200, 100), screen), QRect(0, 0, 200, 100));
}
