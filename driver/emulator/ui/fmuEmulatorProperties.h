#pragma once

#include <QDialog>

class EmulatedRegister;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// The emulated register's own settings dialog: connection, passwords, model profile, paper tape and reset.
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
    QWidget *createTapeTab();
    void showTape();
    void btnResetClick();
    void btnOfdAcknowledgeClick();
    void btnReplaceFNClick();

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
    QPlainTextEdit *memTape = nullptr;
    QCheckBox *chbLegacyDriverVersion = nullptr;
    QComboBox *cbOSUSupport = nullptr;
    QSpinBox *seOfdAcknowledgeCount = nullptr;
};

// Opens the dialog modally for the register.
void showEmulatorProperties(EmulatedRegister &device);
