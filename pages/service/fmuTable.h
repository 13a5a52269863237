#pragma once

#include "shell/untPages.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Таблицы": the register's settings tables, one field at a time, and the tables file.
class TfmTable final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTable(QWidget *owner = nullptr);

    QSpinBox *seTableNumber = nullptr;
    QSpinBox *seRowNumber = nullptr;
    QSpinBox *seFieldNumber = nullptr;
    QLineEdit *edtValue = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QPushButton *btnGetTableStruct = nullptr;
    QPushButton *btnGetFieldStruct = nullptr;
    QPushButton *btnReadTable = nullptr;
    QPushButton *btnWriteTable = nullptr;
    QPushButton *btnShowTablesDlg = nullptr;
    QPushButton *btnInitTable = nullptr;
    QLineEdit *edtFileName = nullptr;
    QPushButton *btnOpenFile = nullptr;
    QPushButton *btnExportTables = nullptr;
    QPushButton *btnImportTables = nullptr;

    // The "Вы уверены?" question of "Инициализировать таблицы"; tests answer it.
    std::function<bool(QWidget *parent)> confirmInit;

private:
    void btnGetTableStructClick();
    void btnGetFieldStructClick();
    void btnReadTableClick();
    void btnWriteTableClick();
    void btnInitTableClick();
    void btnOpenFileClick();
    // Table, field and row from the spins into the driver.
    void putAddress(TDriver &driver) const;
    void showLines(const QStringList &lines);
};
