/*
 * Saves each page's control values and loads them into a freshly made page of the same class, then
 * checks that the restored page enables the same controls as a page whose values were set by hand.
 * chooseByHand sets the values through clicks and index changes, SaveControlParams and
 * LoadControlParams carry them through an INI file under the Prefix key, and enabledStates
 * compares the two pages by control name. Each page class is tried in several variants, so that
 * every combo box item gets chosen. A second test checks that the fmFNKTN page applies its
 * enabling rule once shown, even when its value was set with signals blocked.
 */
#include "programs/workbench/TavrixPages.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "toolkit/BaseForm.h"
#include "toolkit/ControlParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// A control the settings keep, which the user can change.
bool restorable(const QWidget *control, const QWidget &page)
{
    // Walks up the parents as far as the page: a NotPersisted tag on the control or on any
    // container above it excludes it, because its value is not saved at all.
    for (const QWidget *widget = control; widget && widget != &page; widget = widget->parentWidget())
        if (ControlTag::get(widget) == ControlTag::NotPersisted)
            return false;
    // A disabled control is left alone, since the user could not change it.
    return control->isEnabled();
}

// A value the user can choose, picked per variant so that every combo box item is visited once.
void chooseByHand(QWidget &page, int variant)
{
    // Position counts every combo box and check box, skipped ones included, so each control keeps
    // the same offset in every variant. For example, in variant 1 a combo at position 2 with 3
    // items gets index (1+2)%3 = 0.
    int position = 0;
    for (QComboBox *combo : page.findChildren<QComboBox *>()) {
        if (combo->count() > 0 && restorable(combo, page))
            combo->setCurrentIndex((variant + position) % combo->count());
        ++position;
    }
    for (QCheckBox *box : page.findChildren<QCheckBox *>()) {
        // The box should end up checked when variant+position is odd. click() is used rather than
        // setChecked so that the page's handlers run as they would for the user.
        if (restorable(box, page) && box->isChecked() != ((variant + position) % 2 == 1))
            box->click();
        ++position;
    }
    // Radios are grouped by parent widget and one is clicked in each group, chosen as variant
    // modulo the group's size.
    QHash<QWidget *, QList<QRadioButton *>> radiosByParent;
    for (QRadioButton *radio : page.findChildren<QRadioButton *>())
        if (restorable(radio, page))
            radiosByParent[radio->parentWidget()].append(radio);
    for (const QList<QRadioButton *> &radios : std::as_const(radiosByParent)) {
        radios.at(variant % radios.size())->click();
    }
}

// The enabled state of every named control of the page, in creation order.
QStringList enabledStates(const QWidget &page)
{
    QStringList states;
    // Creation order matches between the two pages because both are built by the same class. Names
    // starting with "qt_" belong to Qt's own internal children, which are left out.
    for (const QWidget *widget : page.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            states.append(name + (widget->isEnabled() ? QLatin1String(" on") : QLatin1String(" off")));
    }
    return states;
}

int variantCount(const QWidget &page)
{
    // The count starts at 2 so that each check box is tried both checked and unchecked. Otherwise
    // it equals the largest combo's item count, which lets every item of every combo be chosen at
    // least once.
    int count = 2;
    for (const QComboBox *combo : page.findChildren<QComboBox *>())
        count = std::max(count, combo->count());
    return count;
}

class PageRestore : public DriverPageTest
{
protected:
    PageRestore()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    const QString Prefix = QStringLiteral("fmMain");
};

} // namespace

TEST_F(PageRestore, RestoredPagesEnableWhatTheSameValuesSetByHandEnable)
{
    QWidget owner;
    for (const TPageGroup &group : TavrixPageGroups()) {
        for (TPageClass pageClass : group.Pages) {
            std::unique_ptr<TPage> byHand(pageClass(&owner));
            const int variants = variantCount(*byHand);
            for (int variant = 0; variant < variants; ++variant) {
                chooseByHand(*byHand, variant);
                // The file is cleared for each variant so that no keys from the previous variant
                // are left for the load to pick up.
                QSettings settings(settingsFileName(), QSettings::IniFormat);
                settings.clear();
                SaveControlParams(Prefix, byHand.get(), settings);

                std::unique_ptr<TPage> restored(pageClass(&owner));
                LoadControlParams(Prefix, restored.get(), settings);
                const QStringList expected = enabledStates(*byHand);
                QStringList differing = enabledStates(*restored);
                // Only the restored states that the hand-set page lacks are reported. A name whose
                // on/off state matches is dropped.
                differing.removeIf([&expected](const QString &state) { return expected.contains(state); });
                ASSERT_TRUE(differing.isEmpty()) << byHand->objectName().toStdString() << ", variant " << variant
                                                 << ", restored: " << differing.join(QStringLiteral(", ")).toStdString();
            }
        }
    }
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PageRestore, ShownPageAppliesItsRulesToValuesSetWithoutHandlers)
{
    QWidget owner;
    for (const TPageGroup &group : TavrixPageGroups()) {
        for (TPageClass pageClass : group.Pages) {
            std::unique_ptr<TPage> page(pageClass(&owner));
            if (page->objectName() != QLatin1String("fmFNKTN"))
                continue;
            auto &type = Named<QComboBox>(*page, "cbMarkingType");
            // ASSERT_GT rejects both a missing item (-1) and index 0. Index 0 is rejected so that
            // setting the index really changes the selection.
            const int dataMatrix = type.findData(17485);
            ASSERT_GT(dataMatrix, 0);
            {
                // The blocker suppresses the combo's change signals, so the page's handlers do not
                // react and edtGTIN keeps its enabled state from before.
                const QSignalBlocker blocker(type);
                type.setCurrentIndex(dataMatrix);
            }
            EXPECT_FALSE(Named<QLineEdit>(*page, "edtGTIN").isEnabled());
            // The page was made with owner as its parent argument. Showing owner is what must make
            // the page apply its rule, with no handler having run.
            owner.show();
            EXPECT_TRUE(Named<QLineEdit>(*page, "edtGTIN").isEnabled());
            return;
        }
    }
    // Reached only when no page class produced a page named fmFNKTN.
    FAIL() << "the marking-type page is missing";
}
