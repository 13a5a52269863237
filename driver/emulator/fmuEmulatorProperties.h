#pragma once

#include <QDialog>

class EmulatedRegister;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The emulated register's own settings dialog: connection, passwords and model profile.
class TfmEmulatorProperties final : public QDialog
{
    Q_OBJECT

public:
    explicit TfmEmulatorProperties(EmulatedRegister &device, QWidget *parent = nullptr);

    // Writes the edited settings into the register; they persist like an installed driver's.
    void apply();

private:
    QWidget *createConnectionTab();
    QWidget *createPasswordsTab();
    QWidget *createModelTab();

    EmulatedRegister &FDevice;
    QComboBox *cbConnectionType = nullptr;
    QSpinBox *seComNumber = nullptr;
    QComboBox *cbBaudRate = nullptr;
    QLineEdit *edtComputerName = nullptr;
    QLineEdit *edtIPAddress = nullptr;
    QSpinBox *seTCPPort = nullptr;
    QSpinBox *seTimeout = nullptr;
    QSpinBox *sePassword = nullptr;
    QSpinBox *seSysAdminPassword = nullptr;
    QComboBox *cbProfile = nullptr;
    QCheckBox *chbLegacyDriverVersion = nullptr;
};

// Opens the dialog modally for the register.
void showEmulatorProperties(EmulatedRegister &device);
