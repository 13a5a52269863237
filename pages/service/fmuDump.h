#pragma once

#include <QByteArray>
#include <QDialog>

class QTableView;
class TDumpTableModel;

// "Дамп": a dump as a hex grid, saved as it is or compared with a reference file.
class TfmDump final : public QDialog
{
    Q_OBJECT
public:
    explicit TfmDump(QWidget *parent = nullptr);

    void SetDump(const QByteArray &dump);
    QTableView *Grid() const { return FGrid; }

private:
    void btnSaveClick();
    void btnCompareClick();

    TDumpTableModel *FModel;
    QTableView *FGrid;
};

// Shows the dump in the dialog, modal over the owner.
void ShowDumpDlg(QWidget *owner, const QByteArray &dump);
