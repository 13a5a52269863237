#include "pages/service/fmuTable.h"

#include "core/service/TableService.h"
#include "driver/untDriver.h"
#include "pages/service/ServiceMemo.h"
#include "pages/service/ServicePageControls.h"
#include "shell/Guarded.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

QSpinBox *spin(QWidget *parent, const char *name, const char *hint)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    box->setValue(1);
    box->setToolTip(QLatin1String(hint));
    return box;
}

bool askInitTables(QWidget *parent)
{
    return QMessageBox::warning(parent, QCoreApplication::translate("TfmTable", "Инициализировать таблицы"),
                                QCoreApplication::translate("TfmTable", "Вы уверены?"), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace

TfmTable::TfmTable(QWidget *owner)
    : TPage(owner), confirmInit(askInitTables)
{
    setObjectName(QStringLiteral("fmTable"));
    setWindowTitle(tr("Таблицы"));

    seTableNumber = spin(this, "seTableNumber", "TableNumber");
    seRowNumber = spin(this, "seRowNumber", "RowNumber");
    seFieldNumber = spin(this, "seFieldNumber", "FieldNumber");
    edtValue = new QLineEdit(QStringLiteral("0123456789012345678901234567890123456789"), this);
    edtValue->setObjectName(QStringLiteral("edtValue"));
    edtValue->setToolTip(tr("Значение"));
    auto *fields = new QFormLayout;
    fields->addRow(tr("Номер таблицы:"), seTableNumber);
    fields->addRow(tr("Номер ряда:"), seRowNumber);
    fields->addRow(tr("Номер поля:"), seFieldNumber);
    fields->addRow(tr("Значение:"), edtValue);

    Memo = NewReportMemo(this, true);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    btnGetTableStruct = NewServiceButton(this, "btnGetTableStruct", tr("Получить структуру таблицы"), "GetTableStruct");
    btnGetFieldStruct = NewServiceButton(this, "btnGetFieldStruct", tr("Получить структуру поля"), "GetFieldStruct");
    btnReadTable = NewServiceButton(this, "btnReadTable", tr("Прочитать таблицу"), "ReadTable");
    btnWriteTable = NewServiceButton(this, "btnWriteTable", tr("Записать таблицу"), "WriteTable");
    btnShowTablesDlg = NewServiceButton(this, "btnShowTablesDlg", tr("Редактирование таблиц..."), "ShowTablesDlg");
    btnInitTable = NewServiceButton(this, "btnInitTable", tr("Инициализировать таблицы"), "InitTable");
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {btnGetTableStruct, btnGetFieldStruct, btnReadTable, btnWriteTable, btnShowTablesDlg, btnInitTable})
        buttons->addWidget(b);
    buttons->addStretch();

    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    edtFileName->setToolTip(QStringLiteral("FileName"));
    btnOpenFile = NewServiceButton(this, "btnOpenFile", QStringLiteral("..."));
    btnExportTables = NewServiceButton(this, "btnExportTables", tr("Сохранить таблицы в файл"), "ExportTables");
    btnImportTables = NewServiceButton(this, "btnImportTables", tr("Загрузить таблицы из файла"), "ImportTables");
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(edtFileName, 1);
    fileRow->addWidget(btnOpenFile);
    auto *fileButtons = new QHBoxLayout;
    fileButtons->addWidget(btnExportTables);
    fileButtons->addWidget(btnImportTables);
    fileButtons->addStretch();

    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(Memo, 1);
    top->addLayout(left, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    auto *fileForm = new QFormLayout;
    fileForm->addRow(tr("Имя файла:"), fileRow);
    layout->addLayout(fileForm);
    layout->addLayout(fileButtons);

    connect(btnGetTableStruct, &QPushButton::clicked, this, &TfmTable::btnGetTableStructClick);
    connect(btnGetFieldStruct, &QPushButton::clicked, this, &TfmTable::btnGetFieldStructClick);
    connect(btnReadTable, &QPushButton::clicked, this, &TfmTable::btnReadTableClick);
    connect(btnWriteTable, &QPushButton::clicked, this, &TfmTable::btnWriteTableClick);
    connect(btnInitTable, &QPushButton::clicked, this, &TfmTable::btnInitTableClick);
    connect(btnOpenFile, &QPushButton::clicked, this, &TfmTable::btnOpenFileClick);
    connect(btnShowTablesDlg, &QPushButton::clicked, this, [this] {
        const auto handle = static_cast<int32_t>(window()->winId());
        runHandler([handle](TDriver &d) {
            d.put_ParentWnd(handle);
            d.ShowTablesDlg();
        });
    });
    connect(btnExportTables, &QPushButton::clicked, this, [this] {
        const QString fileName = edtFileName->text();
        runHandler([&](TDriver &d) {
            d.put_FileName(fileName);
            d.ExportTables();
        });
    });
    connect(btnImportTables, &QPushButton::clicked, this, [this] {
        const QString fileName = edtFileName->text();
        runHandler([&](TDriver &d) {
            d.put_FileName(fileName);
            d.ImportTables();
        });
    });
}

void TfmTable::showLines(const QStringList &lines)
{
    for (const QString &line : lines)
        Memo->appendPlainText(line);
}

void TfmTable::putAddress(TDriver &driver) const
{
    driver.put_TableNumber(seTableNumber->value());
    driver.put_FieldNumber(seFieldNumber->value());
    driver.put_RowNumber(seRowNumber->value());
}

void TfmTable::btnGetTableStructClick()
{
    Memo->clear();
    const int32_t table = seTableNumber->value();
    runHandler([&](TDriver &d) {
        d.put_TableNumber(table);
        if (d.GetTableStruct() == 0)
            showLines(TableStructLines(d.get_TableName(), d.get_RowNumber(), d.get_FieldNumber()));
    });
}

void TfmTable::btnGetFieldStructClick()
{
    Memo->clear();
    const int32_t table = seTableNumber->value();
    const int32_t field = seFieldNumber->value();
    runHandler([&](TDriver &d) {
        d.put_TableNumber(table);
        d.put_FieldNumber(field);
        if (d.GetFieldStruct() == 0)
            showLines(FieldStructLines(ReadFieldInfo(d)));
    });
}

void TfmTable::btnReadTableClick()
{
    Memo->clear();
    runHandler([&](TDriver &d) {
        putAddress(d);
        if (d.ReadTable() != 0)
            return;
        const TFieldInfo field = ReadFieldInfo(d);
        showLines(FieldStructLines(field));
        edtValue->setText(FieldValueText(d, field.isText));
    });
}

void TfmTable::btnWriteTableClick()
{
    Memo->clear();
    const QString value = edtValue->text();
    runHandler([&](TDriver &d) {
        putAddress(d);
        // Number fields too: the driver converts the text.
        d.put_ValueOfFieldString(value);
        if (d.WriteTable() != 0)
            return;
        const TFieldInfo field = ReadFieldInfo(d);
        showLines(WrittenFieldLines(field));
        edtValue->setText(FieldValueText(d, field.isText));
    });
}

void TfmTable::btnInitTableClick()
{
    Memo->clear();
    bool confirmed = false;
    runGuarded([&] { confirmed = confirmInit(this); }, this);
    if (confirmed)
        runHandler([](TDriver &d) { d.InitTable(); });
}

void TfmTable::btnOpenFileClick()
{
    runGuarded([this] {
        QFileDialog dialog(this);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.setNameFilters({tr("CSV (*.csv)"), tr("ALL (*.*)")});
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            edtFileName->setText(dialog.selectedFiles().constFirst());
    }, this);
}
