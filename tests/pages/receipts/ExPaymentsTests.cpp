/*
 * Checks both extra-payments dialogs through one table of kinds. Each kind gives a form name, a
 * factory, the first and last payment index and the last edit's name. Amounts come from each
 * dialog's own edits and change only on OK; a bad entry keeps the dialog open with the amounts of
 * the last OK. Edit texts live in the settings store under form.edit keys. The dialog reads them
 * at construction, before its edits exist, writes them back only if it was shown, and reports an
 * unreadable stored amount once, at start.
 */
#include "core/SettingsStore.h"
#include "pages/fiscal_storage/fmuExpayments.h"
#include "pages/receipts/fmuExpayments2.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "toolkit/Guarded.h"
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// One dialog under test: first..last is the range of its payment indexes, and lastEditName is the
// edit for last. In the first kind, index 16 maps to edtSumm17, so an edit name is not always the
// index appended.
struct DialogKind
{
    const char *formName;
    std::function<std::unique_ptr<TExPaymentsForm>()> create;
    int first;
    int last;
    const char *lastEditName;
};

const DialogKind Kinds[] = {
    {"fmExPayments2", [] { return std::make_unique<TfmExPayments2>(); }, 5, 16, "edtSumm17"},
    {"fmExPayments", [] { return std::make_unique<TfmExPayments>(); }, 3, 13, "edtSumm13"},
};

class ExPayments : public DriverPageTest
{
protected:
    static void ok(TExPaymentsForm &dialog) { Click(dialog, "btnOk"); }
    // A distinct amount per payment type: index rubles and index kopecks.
    static Currency amountOf(int index) { return Currency::fromScaled(index * 10000 + index * 100); }
    // The text typed for an index, matching amountOf: index 5 gives '5,05', which is 50500 scaled;
    // the dialogs read the comma as the decimal separator.
    static QString textOf(int index) { return QStringLiteral("%1,%2").arg(index).arg(index, 2, 10, QLatin1Char('0')); }
    // Returns the whole file, or an empty array if it cannot be opened, so a missing file compares
    // equal before and after.
    static QByteArray contentsOf(const QString &fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(ExPayments, AmountsChangeOnlyOnOkAndEachComesFromItsOwnEdit)
{
    for (const DialogKind &kind : Kinds) {
        SCOPED_TRACE(kind.formName);
        // Errors counted before this kind let the check below see only this kind's error.
        const qsizetype shownBefore = prompts.errors().size();
        const std::unique_ptr<TExPaymentsForm> dialog = kind.create();
        EXPECT_EQ(dialog->objectName(), QLatin1String(kind.formName));
        EXPECT_STREQ(dialog->EditName(kind.last), kind.lastEditName);
        dialog->show();
        EXPECT_NO_THROW(Named<QLineEdit>(*dialog, kind.lastEditName));
        for (int index = kind.first; index <= kind.last; ++index)
            Named<QLineEdit>(*dialog, dialog->EditName(index)).setText(textOf(index));
        for (int index = kind.first; index <= kind.last; ++index)
            EXPECT_EQ(dialog->Summ(index), Currency()) << "typed, not confirmed: " << index;

        ok(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        for (int index = kind.first; index <= kind.last; ++index)
            EXPECT_EQ(dialog->Summ(index), amountOf(index)) << index;

        // A refused amount keeps the dialog open with the amounts of the last OK.
        dialog->setResult(QDialog::Rejected);
        dialog->show();
        Named<QLineEdit>(*dialog, dialog->EditName(kind.first)).setText(QStringLiteral("1"));
        // The first edit gets 1 and the last a non-number. OK must show exactly one error naming
        // Summ with the last index and leave the dialog open. The first amount must stay the one
        // from the previous OK, not 1.
        Named<QLineEdit>(*dialog, dialog->EditName(kind.last)).setText(QStringLiteral("много"));
        ok(*dialog);
        EXPECT_EQ(prompts.errors().mid(shownBefore), QStringList{QStringLiteral("Некорректное значение в поле\r\n\"Summ%1\"").arg(kind.last)});
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->Summ(kind.first), amountOf(kind.first));
    }
}

TEST_F(ExPayments, EditsOfAShownDialogAreSavedOnExitAndReadAtTheNextStart)
{
    for (const DialogKind &kind : Kinds) {
        SCOPED_TRACE(kind.formName);
        {
            const std::unique_ptr<TExPaymentsForm> dialog = kind.create();
            dialog->show();
            Named<QLineEdit>(*dialog, dialog->EditName(kind.first)).setText(textOf(kind.first));
            Named<QLineEdit>(*dialog, dialog->EditName(kind.last)).setText(textOf(kind.last));
        }
        {
            const auto settings = SettingsStore::open();
            settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
            EXPECT_EQ(settings->value(QStringLiteral("%1.%2").arg(QLatin1String(kind.formName), QLatin1String(kind.lastEditName))),
                      textOf(kind.last));
        }
        const std::unique_ptr<TExPaymentsForm> restored = kind.create();
        EXPECT_EQ(restored->Summ(kind.first), amountOf(kind.first));
        EXPECT_EQ(restored->Summ(kind.last), amountOf(kind.last));
        // An index not typed in this test reads as zero, and its edit shows '0' once shown.
        EXPECT_EQ(restored->Summ(kind.first + 1), Currency());
        EXPECT_TRUE(restored->findChildren<QLineEdit *>().isEmpty()) << "the edits come when the dialog is shown";
        restored->show();
        EXPECT_EQ(Named<QLineEdit>(*restored, restored->EditName(kind.last)).text(), textOf(kind.last));
        EXPECT_EQ(Named<QLineEdit>(*restored, restored->EditName(kind.first + 1)).text(), QStringLiteral("0"));
    }
    EXPECT_TRUE(prompts.errors().isEmpty());
}

// What is stored for an edit gives the same amount before the dialog is shown as its edit gives on OK, and
// a dialog never shown leaves the file as it was, even where a save would write another value.
TEST_F(ExPayments, StoredTextsGiveTheSameAmountsUnshownAndShownAndAnUnshownDialogWritesNothing)
{
    // Each case stores one value under the key of edit 5. It gives the amount expected both before
    // showing and after OK, and what the shown edit holds: a 17-character text is cut to 16
    // characters, giving 1, and a list gives 0.
    const struct
    {
        const char *what;
        QVariant stored;
        QString shown;
        Currency amount;
    } cases[] = {
        {"a text", QStringLiteral("12,34"), QStringLiteral("12,34"), Currency::fromScaled(123400)},
        {"longer than the edit takes", QStringLiteral("00000000000000015"), QStringLiteral("0000000000000001"),
         Currency::fromUnits(1)},
        {"not a text", QStringList{QStringLiteral("7"), QStringLiteral("50")}, QStringLiteral("0"), Currency()},
    };
    // edtSumm5 is the edit of index 5, the first of fmExPayments2.
    const QString key = QStringLiteral("fmExPayments2.edtSumm5");
    for (const auto &stored : cases) {
        SCOPED_TRACE(stored.what);
        {
            const auto settings = SettingsStore::open();
            settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
            settings->setValue(key, stored.stored);
            settings->endGroup();
            SettingsStore::save(*settings);
        }
        // The file's bytes are taken after the save, to prove that the unshown dialog's
        // destruction leaves them unchanged.
        const QByteArray before = contentsOf(settingsFileName());
        {
            const TfmExPayments2 unshown;
            EXPECT_EQ(unshown.Summ(5), stored.amount);
            EXPECT_TRUE(unshown.findChildren<QLineEdit *>().isEmpty());
        }
        EXPECT_EQ(contentsOf(settingsFileName()).toStdString(), before.toStdString());

        TfmExPayments2 dialog;
        dialog.show();
        EXPECT_EQ(Named<QLineEdit>(dialog, dialog.EditName(5)).text(), stored.shown);
        ok(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Summ(5), stored.amount);
    }
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ExPayments, BadStoredAmountIsReportedAtStartAndLeavesZeros)
{
    {
        const auto settings = SettingsStore::open();
        settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
        // Summ5 holds a good '7', but Summ9 holds 'inf'. The one bad value is reported at
        // construction, and every amount stays zero, Summ5 included.
        settings->setValue(QStringLiteral("fmExPayments2.edtSumm5"), QStringLiteral("7"));
        settings->setValue(QStringLiteral("fmExPayments2.edtSumm9"), QStringLiteral("inf"));
        settings->endGroup();
        SettingsStore::save(*settings);
    }
    TfmExPayments2 dialog;
    EXPECT_EQ(prompts.errors(), QStringList{QStringLiteral("Некорректное значение в поле\r\n\"Summ9\"")});
    EXPECT_EQ(dialog.Summ(5), Currency());
    dialog.show();
    // The shown edit keeps the bad text as stored, and showing it does not report it a second
    // time.
    EXPECT_EQ(Named<QLineEdit>(dialog, dialog.EditName(9)).text(), QStringLiteral("inf"));
    EXPECT_EQ(prompts.errors().size(), 1) << "reported once, at start";
}
