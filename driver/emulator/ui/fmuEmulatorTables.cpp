/*
 * Shows the emulated register's settings tables as a read-only tree. It has one top-level item per
 * defined table among numbers 1..255, a child per row and a grandchild per field with its current
 * value. The constructor collects everything inside a single readStored call and lets the number
 * and name columns size to their contents. showEmulatorTables opens the dialog modally, parented
 * to the window whose handle is given, and does nothing outside a widget application.
 */
#include "fmuEmulatorTables.h"

#include "driver/emulator/EmulatedRegister.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int HighestTableNumber = 255;

QTreeWidgetItem *tableItem(const TableDefinition &table, const DeviceTables &tables)
{
    auto *item = new QTreeWidgetItem({QString::number(table.number), table.name});
    for (int row = 1; row <= table.rows; ++row) {
        auto *rowItem = new QTreeWidgetItem(item, {QCoreApplication::translate("TfmEmulatorTables", "Ряд %1").arg(row)});
        for (std::size_t f = 0; f < table.fields.size(); ++f) {
            // Field numbers start at 1, so the vector index is shifted by one.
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
    // The tables as other programs left them, read at once: the dialog holds no transaction while it is open.
    device.readStored([&] {
        const DeviceTables &tables = device.model().tables;
        // Numbers with no definition are skipped, so gaps leave no empty items.
        for (int number = 1; number <= HighestTableNumber; ++number)
            if (const TableDefinition *table = tables.table(number))
                tree->addTopLevelItem(tableItem(*table, tables));
    });
    // The number and name columns follow what is shown, rows and fields included once expanded.
    for (int column : {0, 1})
        tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tree);
    layout->addWidget(buttons);
    resize(640, 480);
}

void showEmulatorTables(EmulatedRegister &device, int32_t parentWindow)
{
    // Without a widget application no dialog can be made, so the call returns without showing
    // anything.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Zero means no owner; a handle that names no Qt widget also yields a null parent.
    QWidget *parent = parentWindow != 0 ? QWidget::find(static_cast<WId>(parentWindow)) : nullptr;
    TfmEmulatorTables dialog(device, parent);
    dialog.exec();
}
