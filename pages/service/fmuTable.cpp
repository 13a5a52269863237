/*
 * Reads and writes single fields of the device's settings tables and moves all tables to and from
 * a file. The three spins give the table, row and field address, and putAddress copies them into
 * the driver. Each command clears the memo and runs through runHandler. On a zero result it lists
 * the structure or field using the TableService helpers and puts the field's value back into the
 * value edit. Table initialisation asks for confirmation, and export and import use the name in
 * the file field.
 */
#include "pages/service/fmuTable.h"

#include "core/FileUtils.h"
#include "core/service/TableService.h"
#include "driver/DeviceLimits.h"
#include "driver/untDriver.h"
#include "pages/service/ServiceMemo.h"
#include "toolkit/Prompts.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <limits>

TfmTable::TfmTable(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmTable"));
    setWindowTitle(tr("Таблицы"));
    BuildControlsOrDefer();
}

void TfmTable::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder top = page.addLayout(TLayoutKind::Horizontal);
    TPageBuilder left = top.addLayout(TLayoutKind::Vertical);

    // The spins accept any int, so the device, not the page, decides which table, row and field
    // numbers are valid.
    constexpr int anyNumber[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    TPageBuilder fields = left.addLayout(TLayoutKind::Form);
    fields.addRows({
        {.name = seTableNumber, .caption = tr("Номер таблицы:"), .hint = "TableNumber",
         .value = 1, .minimum = anyNumber[0], .maximum = anyNumber[1]},
        {.name = seRowNumber, .caption = tr("Номер ряда:"), .hint = "RowNumber", .value = 1,
         .minimum = anyNumber[0], .maximum = anyNumber[1]},
        {.name = seFieldNumber, .caption = tr("Номер поля:"), .hint = "FieldNumber", .value = 1,
         .minimum = anyNumber[0], .maximum = anyNumber[1]},
        {.name = edtValue, .caption = tr("Значение:"), .value = QStringLiteral("0123456789012345678901234567890123456789")},
    });
    FControls.get(edtValue)->setToolTip(tr("Значение"));
    left.addRow(ReportMemoRow(Memo));
    auto *memo = FControls.get(Memo);
    StyleReportMemo(memo, true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    left.setStretch(memo, 1);
    top.setStretch(left, 1);
    page.setStretch(top, 1);

    TPageBuilder buttons = top.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnGetTableStruct", tr("Получить структуру таблицы"), "GetTableStruct", [this] { btnGetTableStructClick(); }},
        {"btnGetFieldStruct", tr("Получить структуру поля"), "GetFieldStruct", [this] { btnGetFieldStructClick(); }},
        {"btnReadTable", tr("Прочитать таблицу"), "ReadTable", [this] { btnReadTableClick(); }},
        {"btnWriteTable", tr("Записать таблицу"), "WriteTable", [this] { btnWriteTableClick(); }},
        {"btnShowTablesDlg", tr("Редактирование таблиц..."), "ShowTablesDlg", [this] { btnShowTablesDlgClick(); }},
        {"btnInitTable", tr("Инициализировать таблицы"), "InitTable", [this] { btnInitTableClick(); }},
    });
    buttons.addStretch();

    TPageBuilder file = page.addLayout(TLayoutKind::Horizontal);
    file.addRow({.name = edtFileName, .caption = tr("Имя файла:"), .hint = "FileName", .options = FieldOption::Stretch});
    file.addButtons({{"btnOpenFile", QStringLiteral("..."), nullptr, [this] { btnOpenFileClick(); }}});
    TPageBuilder fileButtons = page.addLayout(TLayoutKind::Horizontal);
    fileButtons.addButtons({
        {"btnExportTables", tr("Сохранить таблицы в файл"), "ExportTables", [this] { transferTables(&TDriver::ExportTables); }},
        {"btnImportTables", tr("Загрузить таблицы из файла"), "ImportTables", [this] { transferTables(&TDriver::ImportTables); }},
    });
    fileButtons.addStretch();
}

void TfmTable::clearMemo() const
{
    FControls.setText(Memo, {});
}

void TfmTable::showLines(const QStringList &lines) const
{
    auto *memo = FControls.get(Memo);
    for (const QString &line : lines)
        memo->appendPlainText(line);
}

void TfmTable::putAddress(TDriver &driver) const
{
    driver.put_TableNumber(FControls.number(seTableNumber));
    driver.put_FieldNumber(FControls.number(seFieldNumber));
    driver.put_RowNumber(FControls.number(seRowNumber));
}

void TfmTable::btnGetTableStructClick()
{
    clearMemo();
    const int32_t table = FControls.number(seTableNumber);
    runHandler([&](TDriver &d) {
        d.put_TableNumber(table);
        // Only the table number is sent. On success the row and field numbers the driver then
        // reports describe the table; a non-zero result leaves the memo empty.
        if (d.GetTableStruct() == 0)
            showLines(TableStructLines(d.get_TableName(), d.get_RowNumber(), d.get_FieldNumber()));
    });
}

void TfmTable::btnGetFieldStructClick()
{
    clearMemo();
    const int32_t table = FControls.number(seTableNumber);
    const int32_t field = FControls.number(seFieldNumber);
    runHandler([&](TDriver &d) {
        d.put_TableNumber(table);
        d.put_FieldNumber(field);
        // A field's structure needs no row, so only the table and field are set.
        if (d.GetFieldStruct() == 0)
            showLines(FieldStructLines(ReadFieldInfo(d)));
    });
}

void TfmTable::btnReadTableClick()
{
    clearMemo();
    runHandler([&](TDriver &d) {
        putAddress(d);
        // On a non-zero result the memo stays empty and the value edit keeps its text.
        if (d.ReadTable() != 0)
            return;
        const TFieldInfo field = ReadFieldInfo(d);
        showLines(FieldStructLines(field));
        // The value is formatted for the edit according to field.isText.
        FControls.setText(edtValue, FieldValueText(d, field.isText));
    });
}

void TfmTable::btnWriteTableClick()
{
    clearMemo();
    const QString value = FControls.text(edtValue);
    runHandler([&](TDriver &d) {
        putAddress(d);
        // Number fields too: the driver converts the text.
        d.put_ValueOfFieldString(value);
        if (d.WriteTable() != 0)
            return;
        const TFieldInfo field = ReadFieldInfo(d);
        showLines(WrittenFieldLines(field));
        // After a successful write, the edit is refreshed from the value the driver reports.
        FControls.setText(edtValue, FieldValueText(d, field.isText));
    });
}

void TfmTable::btnShowTablesDlgClick()
{
    // The native handle of the top-level window becomes the dialog's parent; it is cast to 32 bits
    // to match put_ParentWnd.
    const auto handle = static_cast<int32_t>(window()->winId());
    runHandler([handle](TDriver &d) {
        d.put_ParentWnd(handle);
        d.ShowTablesDlg();
    });
}

void TfmTable::btnInitTableClick()
{
    clearMemo();
    // The memo is cleared even if the user declines; InitTable runs only after a yes to the
    // warning-styled question.
    if (PromptQuestion(this, {.title = tr("Инициализировать таблицы"), .text = tr("Вы уверены?"), .warning = true}))
        runHandler([](TDriver &d) { d.InitTable(); });
}

void TfmTable::btnOpenFileClick()
{
    // A save dialog lets the user pick a name that does not exist yet, as export needs; the chosen
    // name only fills the field.
    const QString fileName = PromptSaveFile(this, {}, tr("CSV (*.csv)") + QStringLiteral(";;") + tr("ALL (*.*)"), {},
                                            QStringLiteral("csv"));
    if (!fileName.isEmpty())
        FControls.setText(edtFileName, fileName);
}

void TfmTable::transferTables(int32_t (TDriver::*transfer)())
{
    const QString fileName = FControls.text(edtFileName);
    // Only an import checks the file's size against DeviceLimits::TablesFileBytes, and it does so
    // before the driver is called.
    if (transfer == &TDriver::ImportTables)
        CheckFileSize(fileName, DeviceLimits::TablesFileBytes);
    // Both directions send the same file name; the member pointer picks ExportTables or
    // ImportTables.
    runHandler([&](TDriver &d) {
        d.put_FileName(fileName);
        (d.*transfer)();
    });
}
