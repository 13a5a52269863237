/*
 * Tests SaveControlParams and LoadControlParams together with SettingsStore. A TestForm widget
 * tree is saved under ParamGroup with keys built from dotted object-name paths, written to an INI
 * file in a temporary folder, then read back and loaded into a fresh form. The tests check which
 * controls are left out, the file's permissions, loading past bad values, and that saving to an
 * unwritable path reports failure. The SettingsFile fixture points the process-wide store at its
 * temporary file before each test and clears the name afterwards.
 */
#include "core/SettingsStore.h"
#include "toolkit/BaseForm.h"
#include "toolkit/ControlParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A form shaped like the main window: a transparent splitter, a tab widget with unnamed sheets, a
// read-only box and a control left out of the settings.
struct TestForm
{
    TestForm()
    {
        root.setObjectName(QStringLiteral("fmMain"));
        auto *panel = new QWidget(&root);
        panel->setObjectName(QStringLiteral("pnlMain"));
        auto *splitter = new QSplitter(panel);
        splitter->setObjectName(QStringLiteral("Splitter"));
        // A transparent container adds no segment to the key, which is why "Splitter" is absent
        // from PagePath.
        MarkTransparentContainer(splitter);
        auto *site = new QWidget(splitter);
        site->setObjectName(QStringLiteral("pnlSite"));
        auto *tabs = new QTabWidget(site);
        tabs->setObjectName(QStringLiteral("PageControl"));
        // The sheet has no object name, so it contributes the empty segment seen as ".." in
        // PagePath.
        auto *sheet = new QWidget;
        tabs->addTab(sheet, QStringLiteral("tab"));
        auto *page = new QWidget(sheet);
        page->setObjectName(QStringLiteral("fmConnection"));
        combo = new QComboBox(page);
        combo->setObjectName(QStringLiteral("cbCOMNumber"));
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        spin = new QSpinBox(page);
        spin->setObjectName(QStringLiteral("seTimeout"));
        spin->setRange(0, 1000);
        check = new QCheckBox(page);
        check->setObjectName(QStringLiteral("chbFlag"));
        edit = new QLineEdit(panel);
        edit->setObjectName(QStringLiteral("edtPassword"));
        readOnly = new QLineEdit(panel);
        readOnly->setObjectName(QStringLiteral("edtResult"));
        // A read-only box is not saved: its key does not appear in the sorted key list.
        readOnly->setReadOnly(true);
        excluded = new QCheckBox(page);
        excluded->setObjectName(QStringLiteral("chbConnected"));
        // NotPersisted keeps this box out of the file, so the restored form keeps it unchecked
        // even though it was saved checked.
        ControlTag::set(excluded, ControlTag::NotPersisted);
    }
    QWidget root;
    QComboBox *combo;
    QSpinBox *spin;
    QCheckBox *check;
    QLineEdit *edit;
    QLineEdit *readOnly;
    QCheckBox *excluded;
};

class SettingsFile : public ::testing::Test
{
protected:
    // The cfg subfolder is not created by the fixture, and the test asserts that saving still
    // succeeds.
    void SetUp() override { SettingsStore::setFileName(folder.filePath(QStringLiteral("cfg/settings.ini"))); }
    // The store's file name is shared by every test, so it is cleared before the temporary folder
    // is removed.
    void TearDown() override { SettingsStore::setFileName({}); }
    QTemporaryDir folder;
};

// The key prefix for controls on the tab page: object names joined by dots, with the splitter
// missing and the nameless sheet leaving an empty segment.
const QString PagePath = QStringLiteral("fmMain.pnlMain.pnlSite.PageControl..fmConnection.");

} // namespace

TEST_F(SettingsFile, ControlValuesRoundTripByDottedPaths)
{
    {
        TestForm form;
        form.combo->setCurrentIndex(2);
        form.spin->setValue(700);
        form.check->setChecked(true);
        form.edit->setText(QStringLiteral("30"));
        form.readOnly->setText(QStringLiteral("(0) Ошибок нет"));
        form.excluded->setChecked(true);
        auto settings = SettingsStore::open();
        settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
        SaveControlParams(QStringLiteral("fmMain"), &form.root, *settings);
        settings->endGroup();
        ASSERT_TRUE(SettingsStore::save(*settings));
        EXPECT_EQ(settings->status(), QSettings::NoError);
    }
    // The saved file must be readable and writable by its owner and carry no group or other
    // permission bits.
    const QFileDevice::Permissions mode = QFile::permissions(SettingsStore::fileName());
    EXPECT_TRUE(mode.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(mode & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                         | QFileDevice::WriteOther | QFileDevice::ExeOther));

    auto settings = SettingsStore::open();
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    // Sorting fixes the order for comparison: four keys, with the password edit directly under
    // pnlMain and no keys for the read-only or excluded controls.
    QStringList keys = settings->childKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("fmMain.pnlMain.edtPassword"), PagePath + QStringLiteral("cbCOMNumber"), PagePath + QStringLiteral("chbFlag"),
                                 PagePath + QStringLiteral("seTimeout")}));

    TestForm restored;
    LoadControlParams(QStringLiteral("fmMain"), &restored.root, *settings);
    EXPECT_EQ(restored.combo->currentIndex(), 2);
    EXPECT_EQ(restored.spin->value(), 700);
    EXPECT_TRUE(restored.check->isChecked());
    EXPECT_EQ(restored.edit->text(), QStringLiteral("30"));
    EXPECT_FALSE(restored.excluded->isChecked());
}

TEST_F(SettingsFile, OutOfRangeAndWrongTypedValues)
{
    auto settings = SettingsStore::open();
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    // Index 7 lies past the combo's three items (indices 0 to 2).
    settings->setValue(PagePath + QStringLiteral("cbCOMNumber"), 7);
    settings->setValue(PagePath + QStringLiteral("seTimeout"), QStringLiteral("много"));
    settings->setValue(PagePath + QStringLiteral("chbFlag"), QStringLiteral("maybe"));
    settings->setValue(QStringLiteral("fmMain.pnlMain.edtPassword"), QStringLiteral("12"));
    ASSERT_TRUE(SettingsStore::save(*settings));

    // A separate plain QSettings reads the file back, so the values are loaded from what was
    // written to disk.
    auto reread = std::make_unique<QSettings>(SettingsStore::fileName(), QSettings::IniFormat);
    reread->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    TestForm form;
    form.combo->setCurrentIndex(1);
    form.spin->setValue(5);
    LoadControlParams(QStringLiteral("fmMain"), &form.root, *reread);
    EXPECT_EQ(form.combo->currentIndex(), 0) << "an index above the last item selects the first";
    EXPECT_EQ(form.spin->value(), 5) << "a wrong-typed value is skipped";
    EXPECT_FALSE(form.check->isChecked());
    EXPECT_EQ(form.edit->text(), QStringLiteral("12")) << "loading goes on after a skipped value";
}

TEST_F(SettingsFile, UnwritableFileReportsFailure)
{
    // A directory at the settings file's path makes the file impossible to write.
    QDir().mkpath(folder.filePath(QStringLiteral("blocked.ini")));
    // This overrides the name set in SetUp, and TearDown clears it either way.
    SettingsStore::setFileName(folder.filePath(QStringLiteral("blocked.ini")));
    auto settings = SettingsStore::open();
    settings->setValue(QStringLiteral("a"), 1);
    EXPECT_FALSE(SettingsStore::save(*settings));
}
