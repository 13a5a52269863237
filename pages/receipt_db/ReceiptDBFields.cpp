/*
 * Helpers for the receipt-database pages. They add the serial-number and database-path rows with a
 * label explaining both, copy those two texts into the driver, and describe and style a read-only
 * document memo. All of them address controls through TReceiptDBControls' names, so every page
 * that uses them shares those names.
 */
#include "pages/receipt_db/ReceiptDBFields.h"

#include "driver/untDriver.h"

#include <QCoreApplication>
#include <QFont>
#include <QPlainTextEdit>

namespace {

// This class exists only to give these free functions tr() with the ReceiptDBFields translation
// context.
class FieldTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ReceiptDBFields)
};

} // namespace

void AddReceiptDBFields(TPageBuilder &form)
{
    form.addRows({
        {.name = TReceiptDBControls::edtSerialNumber, .caption = FieldTexts::tr("ЗН ФН*:"), .hint = "SerialNumber"},
        {.name = TReceiptDBControls::edtDBFilePath, .caption = FieldTexts::tr("Путь к файлам БД*:"),
         .hint = "DBFilePath"},
        {.kind = TFieldKind::Label,
         .value = FieldTexts::tr("*Поле можно оставить пустым: заводской номер ФН тогда читается из подключенной ККТ, "
                     "а путь к файлам БД берется из настройки драйвера \"Доп. параметры - БД чеков\"."),
         .options = FieldOption::WordWrap | FieldOption::FullWidth},
    });
}

void PutReceiptDBQuery(TDriver &driver, const TPageControls &controls)
{
    // Both texts are passed unchanged, empty ones included.
    driver.put_DBFilePath(controls.text(TReceiptDBControls::edtDBFilePath));
    driver.put_SerialNumber(controls.text(TReceiptDBControls::edtSerialNumber));
}

TFieldRow ReceiptDBMemoRow(const QString &caption)
{
    // The row only describes the memo; StyleReceiptDBMemo sets scrolling and font once the row is
    // built.
    return {.name = TReceiptDBControls::Memo, .caption = caption,
            .options = FieldOption::ReadOnly | FieldOption::NotPersisted | FieldOption::Stretch};
}

void StyleReceiptDBMemo(const TPageControls &controls)
{
    // The memo must already be built from ReceiptDBMemoRow, since it is fetched by name.
    auto *memo = controls.get(TReceiptDBControls::Memo);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFont(FixedPitchFont());
}
