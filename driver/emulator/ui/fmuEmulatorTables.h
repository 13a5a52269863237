#pragma once

#include <QDialog>

#include <cstdint>

class EmulatedRegister;

// The register's own read-only view of its settings tables: every table, row and field with its value.
class TfmEmulatorTables final : public QDialog
{
    Q_OBJECT

public:
    explicit TfmEmulatorTables(EmulatedRegister &device, QWidget *parent = nullptr);
};

// Shows the dialog modally over the window whose handle is given (0: no owner); nothing without widgets.
void showEmulatorTables(EmulatedRegister &device, int32_t parentWindow);
