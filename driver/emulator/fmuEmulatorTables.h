#pragma once

#include <QDialog>

#include <functional>

class EmulatedRegister;

// The register's own read-only view of its settings tables: every table, row and field with its value.
class TfmEmulatorTables final : public QDialog
{
    Q_OBJECT

public:
    explicit TfmEmulatorTables(EmulatedRegister &device, QWidget *parent = nullptr);
};

// Shows the tables dialog modally over the window whose handle is in ParentWnd (none: no owner).
// False when there is no user-interface thread to show it on.
using EmulatorTablesDialog = std::function<void(EmulatedRegister &device, QWidget *parent)>;
bool showEmulatorTables(EmulatedRegister &device, int32_t parentWindow);
// Tests replace the modal dialog; an empty function restores it.
void setEmulatorTablesDialog(EmulatorTablesDialog dialog);
