/*
 * Builds a read-only tree of the emulated register's settings tables and shows it modally, through
 * a replaceable hook. The constructor walks table numbers 1..255 and adds one top-level item per
 * defined table, with a child per row and a grandchild per field showing its current value.
 * showEmulatorTables refuses to run without a QApplication or off the application's thread.
 * Otherwise it either calls the hook installed by setEmulatorTablesDialog or opens the dialog
 * itself.
 */
#include "fmuEmulatorTables.h"

#include "driver/emulator/EmulatedRegister.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int HighestTableNumber = 255;

EmulatorTablesDialog &tablesDialog()
{
    // A function-local static: one hook shared by every call, empty until set.
    static EmulatorTablesDialog dialog;
    return dialog;
}

QTreeWidgetItem *tableItem(const TableDefinition &table, const DeviceTables &tables)
{
    auto *item = new QTreeWidgetItem({QString::number(table.number), table.name});
    for (int row = 1; row <= table.rows; ++row) {
        auto *rowItem = new QTreeWidgetItem(item, {QCoreApplication::translate("TfmEmulatorTables", "Ряд %1").arg(row)});
        for (std::size_t f = 0; f < table.fields.size(); ++f) {
            // Rows and fields are numbered from 1, so the zero-based vector index is shifted:
            // fields[0] is field 1.
            const int field = static_cast<int>(f) + 1;
            new QTreeWidgetItem(rowItem, {QString::number(field), table.fields[f].name,
                                          tables.value(table.number, row, field).toString()});
        }
    }
    return item;
}

} // namespace

TfmEmulatorTables::TfmEmulatorTables(EmulatedRegister &device, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmEmulatorTables"));
    setWindowTitle(tr("Таблицы"));
    auto *tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("tvTables"));
    tree->setHeaderLabels({tr("Номер"), tr("Название"), tr("Значение")});
    const DeviceTables &tables = device.model().tables;
    // Numbers with no definition are skipped, so gaps in numbering leave no empty items.
    for (int number = 1; number <= HighestTableNumber; ++number)
        if (const TableDefinition *table = tables.table(number))
            tree->addTopLevelItem(tableItem(*table, tables));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tree);
    layout->addWidget(buttons);
    resize(640, 480);
}

bool showEmulatorTables(EmulatedRegister &device, int32_t parentWindow)
{
    QCoreApplication *app = QCoreApplication::instance();
    // Widgets can only be made in a widget application and on its own thread; otherwise the call
    // returns false without showing anything.
    if (!qobject_cast<QApplication *>(app) || QThread::currentThread() != app->thread())
        return false;
    // Zero means no owner; a handle that names no Qt widget also yields a null parent from
    // QWidget::find.
    QWidget *parent = parentWindow != 0 ? QWidget::find(static_cast<WId>(parentWindow)) : nullptr;
    // A non-empty hook takes the place of the modal dialog and counts as shown.
    if (tablesDialog()) {
        tablesDialog()(device, parent);
        return true;
    }
    TfmEmulatorTables dialog(device, parent);
    dialog.exec();
    return true;
}

void setEmulatorTablesDialog(EmulatorTablesDialog dialog)
{
    tablesDialog() = std::move(dialog);
}
