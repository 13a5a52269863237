#pragma once

#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ui/EmulatorDialogs.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

// The register's own dialogs, installed as the programs install them at start-up, for as long as it lives.
struct InstalledEmulatorDialogs final
{
    InstalledEmulatorDialogs() { installEmulatorDialogs(); }
    ~InstalledEmulatorDialogs()
    {
        EmulatedRegister::setPropertiesDialog({});
        EmulatedRegister::setTablesDialog({});
        EmulatedRegister::setDamagedStateQuestion({});
    }
    InstalledEmulatorDialogs(const InstalledEmulatorDialogs &) = delete;
    InstalledEmulatorDialogs &operator=(const InstalledEmulatorDialogs &) = delete;
};

// The built-in register of both programs on a file SQLite finds malformed, with the register's dialogs installed,
// as the programs start on it.
struct MalformedBuiltInRegister final
{
    EmulatorFixture damaged;
    const TEnvironmentVariable store{"ZELFA_EMULATOR_DATABASE", malformed(damaged)};
    const InstalledEmulatorDialogs dialogs;

private:
    static QByteArray malformed(const EmulatorFixture &fixture)
    {
        fixture.createRegister();
        overwriteTablePage(fixture.databasePath(), "settings");
        installEmulatedRegister();
        return QFile::encodeName(fixture.databasePath());
    }
};

// Once the driver has opened the settings dialog, chooses the model by its title and the timeout and presses
// OK, as a user does; `edited` tells whether the dialog opened with both.
inline void EditSettingsDialogOnceOpen(const QString &modelTitle, int32_t timeout, bool &edited)
{
    edited = false;
    QTimer::singleShot(0, [modelTitle, timeout, &edited] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("fmEmulatorProperties")) {
            if (dialog)
                dialog->close();
            return;
        }
        auto *profile = dialog->findChild<QComboBox *>(QStringLiteral("cbProfile"));
        auto *timeoutBox = dialog->findChild<QSpinBox *>(QStringLiteral("seTimeout"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        if (profile && timeoutBox && buttons) {
            profile->setCurrentIndex(profile->findText(modelTitle));
            timeoutBox->setValue(timeout);
            edited = profile->currentIndex() >= 0;
            buttons->button(QDialogButtonBox::Ok)->click();
        } else {
            dialog->close();
        }
    });
}
