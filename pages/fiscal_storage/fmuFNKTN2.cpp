/*
 * Builds the page for FFD 1.2 marking codes and routes each button to one driver command, writing
 * the results to a read-only memo. SendCode flattens the text in memBarcode to one line and passes
 * it either as hex or through MarkingCodeFromText. Before that, the check command gets the item
 * status and, for measured goods, a TLV block from AddCheckData. UpdateEnabled ties the quantity
 * fields to the item status and fractional flag, and the KT extraction flag to the OSU flag; it
 * runs on build, on show and when those controls change. An event filter on the code memo turns
 * group separator characters into their written notation when they are typed or pasted. A whole
 * notification can be read, its CRC computed and its number and CRC copied into the fields that
 * the confirm command sends.
 */
#include "pages/fiscal_storage/fmuFNKTN2.h"

#include "core/FFDCodeLists.h"
#include "core/fiscal_storage/FNArchiveExport.h"
#include "core/fiscal_storage/MarkingCodeTexts.h"
#include "core/untUtil.h"
#include "driver/CRCUtils.h"
#include "driver/Exceptions.h"
#include "driver/InputText.h"
#include "driver/gs1_parser.h"
#include "driver/untDriver.h"
#include "toolkit/Guarded.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QKeyEvent>
#include <QLocale>
#include <QPlainTextEdit>

namespace {

// A sample GS1 DataMatrix marking code: GTIN, serial, key id and an 88-character verification code.
const char SampleMarkingCode[] =
    "010463003407001221SSTu>T=ZQo<n)Y<0x1D>91EE06<0x1D>92YWCXbmK6SN8vvwoxZFk7WAY8WoJNMGGr6Cgtiuja04c=\n"
    "RSAhYzQc1k7hfkjoTFPYZQXqOwCqvNXBmI9YfSr8aA==";

// Only values inside the int32 range pass; anything else, including text ReadInteger rejects,
// throws EConvertError quoting the text, which leaves the running handler lambda.
int32_t ParseInt(const QString &text)
{
    const std::optional<qint64> value = ReadInteger(text, INT32_MIN, INT32_MAX);
    if (!value)
        throw EConvertError(QCoreApplication::translate("TfmFNKTN2", "'%1' is not a valid integer value").arg(text));
    return static_cast<int32_t>(*value);
}

double ParseFloat(const QString &text)
{
    bool ok = false;
    // Trimmed, then parsed with the default QLocale, so the decimal separator is the one that
    // locale uses.
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        throw EConvertError(QCoreApplication::translate("TfmFNKTN2", "'%1' is not a valid floating point value").arg(text));
    return value;
}

bool IsMeasuredStatus(int status)
{
    // Status numbers are the combo position plus one, so positions 1 and 3 (statuses 2 and 4) are
    // the ones that carry a measure unit and quantity.
    return status == 2 || status == 4;
}

} // namespace

TfmFNKTN2::TfmFNKTN2(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNKTN2"));
    setWindowTitle(tr("КТ 2"));
    BuildControlsOrDefer();
}

void TfmFNKTN2::BuildControls()
{
    // One lambda shared by the status combo and the fractional check box, so both refresh the same
    // enabled states.
    const auto updateEnabled = [this] { UpdateEnabled(); };
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addRow({.kind = TFieldKind::Label, .value = tr("Код маркировки:")});
    // The memo starts with the sample code; its line break is removed by SendCode before sending.
    QWidget *barcode = page.addRow({.name = memBarcode, .value = QString::fromLatin1(SampleMarkingCode)});
    page.setStretch(barcode, 1);
    // Routes the memo's events through this page's eventFilter.
    FControls.get(memBarcode)->installEventFilter(this);

    TPageBuilder fields = page.addLayout(TLayoutKind::Grid);
    // Item status starts with no selection (value -1), which UpdateEnabled turns into status 0,
    // not measured.
    fields.addRows({
        {.name = cbItemStatus, .caption = tr("Статус товара:"), .hint = "ItemStatus", .value = -1,
         .items = {tr("1. Штучный товар, реализован"), tr("2. Мерный товар, в стадии реализации"),
                   tr("3. Штучный товар, возвращен"), tr("4. Часть товара, возвращена"),
                   tr("5. Штучный товар, в стадии реализации"), tr("6. Мерный товар, реализован")},
         .onChange = updateEnabled},
        CodedCombo({.name = cbMeasureUnit, .caption = tr("Мера количества:"), .value = 0}, MeasureUnits()),
        {.name = edtQuantity, .caption = tr("Количество:"), .value = QStringLiteral("1")},
        {.name = chkDivisionalQuantity, .caption = tr("Дробное кол-во (ФФД 1.2):"),
         .options = FieldOption::FullWidth, .onChange = updateEnabled},
        {.name = edtNumerator, .caption = tr("Числитель:"), .value = QStringLiteral("1")},
        {.name = edtDenominator, .caption = tr("Знаменатель:"), .value = QStringLiteral("1")},
    });
    fields.addPairedRows({
        {{.name = rbASCII, .caption = tr("Интерпретировать как ASCII"), .value = true},
         {.name = rbHEX, .caption = tr("Интерпретировать как HEX")}},
        {{.name = chkOSUSign, .caption = tr("Признак ОСУ"),
          .onChange = [this] { FControls.setChecked(chkSeparateKT, false); UpdateEnabled(); }},
         {.name = chkSeparateKT, .caption = tr("Выделять КТ из КМ")}},
    });

    TPageBuilder buttons = page.addLayout(TLayoutKind::Grid);
    buttons.fillRows(2);
    buttons.addButtons({
        {"btnFNSendItemBarcode", tr("Передать и распознать КТ"), "FNSendItemBarcode", [this] { btnFNSendItemBarcodeClick(); }},
        {"btnFNCheckItemBarcode", tr("Проверить код маркировки"), "FNCheckItemBarcode", [this] { btnFNCheckItemBarcodeClick(); }},
        {"btnFNAcceptMakringCode", tr("Принять КМ"), "FNAcceptMakringCode", [this] { btnFNAcceptMakringCodeClick(); }},
        {"btnFNDeclineMarkingCode", tr("Отвергнуть КМ"), "FNDeclineMarkingCode", [this] { btnFNDeclineMarkingCodeClick(); }},
        {"btnFNMarkingClearBuffer", tr("Очистить рез-ты проверок КМ"), "FNMarkingClearBuffer",
         [this] { btnFNMarkingClearBufferClick(); }},
        {"btnFNGetMarkingCodeWorkStatus", tr("Запрос статуса по работе с КМ"), "FNGetMarkingCodeWorkStatus",
         [this] { btnFNGetMarkingCodeWorkStatusClick(); }},
        {"btnFNGetKMServerExchangeStatus", tr("Получить сост. передачи увед."), "FNGetKMServerExchangeStatus",
         [this] { btnFNGetKMServerExchangeStatusClick(); }},
        {"btnFNBeginReadNotifications", tr("Начать чтение уведомлений"), "FNBeginReadNotifications",
         [this] { btnFNBeginReadNotificationsClick(); }},
        {"btnFNReadNotificationBlock", tr("Прочитать блок уведомления"), "FNReadNotificationBlock",
         [this] { btnFNReadNotificationBlockClick(); }},
        {"btnReadNotification", tr("Прочитать уведомление"), "FNReadNotificationBlock", [this] { btnReadNotificationClick(); }},
        {"btnFNConfirmNotificationRead", tr("Подтвердить выгрузку"), "FNConfirmNotificationRead",
         [this] { btnFNConfirmNotificationReadClick(); }},
    });
    TPageBuilder notification = page.addLayout(TLayoutKind::Grid);
    notification.fillRows(4);
    notification.addRows({
        {.name = edtNotificationNumber, .caption = tr("№"), .value = QStringLiteral("1")},
        {.name = edtCheckSum, .caption = tr("CRC"), .value = QStringLiteral("1")},
    });
    page.addRow({.kind = TFieldKind::Label, .value = tr("Выгрузка уведомлений на закладке \"Архив ФН\"")});
    // The result memo gets stretch 2 against the code memo's 1.
    page.setStretch(page.addRow({.name = memResult, .options = FieldOption::ReadOnly}), 2);
    FControls.get(memResult)->setFont(FixedPitchFont());
    UpdateEnabled();
}

void TfmFNKTN2::FormShow()
{
    UpdateEnabled();
}

bool TfmFNKTN2::eventFilter(QObject *watched, QEvent *event)
{
    QPlainTextEdit *barcode = FControls.get(memBarcode);
    // Only key presses on the code memo are handled here; every other event goes on to TPage.
    if (watched != barcode || event->type() != QEvent::KeyPress)
        return TPage::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // A typed GS character (0x1D) is replaced by its notation and the key is consumed by returning
    // true, so the raw character never reaches the memo.
    if (key->text() == QString(QChar(0x1D))) {
        barcode->insertPlainText(QLatin1String(GroupSeparatorNotation));
        return true;
    }
    if (key->matches(QKeySequence::Paste)) {
        // A GS in the clipboard would be invisible in the memo: it is pasted in its written form.
        QClipboard *clipboard = QApplication::clipboard();
        // The system clipboard itself is rewritten before the default handler below does the
        // paste, so the converted text stays in the clipboard afterwards.
        const QString text = GroupSeparatorsToNotation(clipboard->text());
        if (text != clipboard->text())
            clipboard->setText(text);
    }
    return TPage::eventFilter(watched, event);
}

void TfmFNKTN2::UpdateEnabled()
{
    const TPageControls &c = FControls;
    // Combo index -1 gives status 0, not measured; index 1 gives status 2, which enables the unit
    // and either the quantity or the numerator and denominator, depending on the fractional flag.
    const bool measured = IsMeasuredStatus(c.index(cbItemStatus) + 1);
    const bool divisional = c.isChecked(chkDivisionalQuantity);
    c.setEnabled(cbMeasureUnit, measured);
    c.setEnabled(edtQuantity, measured && !divisional);
    c.setEnabled(edtNumerator, measured && divisional);
    c.setEnabled(edtDenominator, measured && divisional);
    const bool osu = c.isChecked(chkOSUSign);
    c.setEnabled(chkSeparateKT, osu);
    // Unticking as well as disabling keeps a ticked but disabled value from reaching
    // btnFNSendItemBarcodeClick, which reads this check box.
    if (!osu)
        c.setChecked(chkSeparateKT, false);
}

void TfmFNKTN2::AddLines(const QStringList &lines)
{
    for (const QString &line : lines)
        FControls.get(memResult)->appendPlainText(line);
}

void TfmFNKTN2::SendCode(TDriver &d)
{
    // Line breaks are dropped so that a code spread over several lines, like the sample, is sent
    // as one string.
    const QString text = TextWithoutLineBreaks(FControls.text(memBarcode));
    if (FControls.isChecked(rbHEX))
        d.put_BarcodeHex(text);
    else
        d.put_BarCode(MarkingCodeFromText(text));
}

void TfmFNKTN2::AddCheckData(TDriver &d)
{
    // Status is set and TLVDataHex cleared before the early return, so non-measured goods always
    // go to the check with an empty TLV block.
    d.put_ItemStatus(FControls.index(cbItemStatus) + 1);
    d.put_TLVDataHex(QString());
    if (!IsMeasuredStatus(d.get_ItemStatus()))
        return;
    const bool divisional = FControls.isChecked(chkDivisionalQuantity);
    // The measure unit code comes from the combo's item data and is sent as tag 2108 with type 0.
    d.put_TagNumber(2108);
    d.put_TagType(0);
    d.put_TagValueInt(FControls.itemData(cbMeasureUnit).toInt());
    TDriver::Check(d.GetTagAsTLV());
    // After each GetTagAsTLV the hex is read and appended to collected; the joined hex replaces
    // TLVDataHex at the end.
    QString collected = d.get_TLVDataHex();
    d.put_TagNumber(1023);
    d.put_TagType(11);
    // With a fractional quantity the quantity tag carries 1.0 and the fraction goes in the
    // structure below; otherwise edtQuantity is parsed, which may throw EConvertError.
    d.put_TagValueFVLND(divisional ? 1.0 : ParseFloat(FControls.text(edtQuantity)));
    TDriver::Check(d.GetTagAsTLV());
    collected += d.get_TLVDataHex();
    if (divisional) {
        d.put_TagNumber(1291);
        d.put_TagType(8);
        // Opens structure 1291, adds the numerator (1293) and denominator (1294) as children, then
        // sets 1291 again so that GetTagAsTLV encodes the whole structure.
        d.FNBeginSTLVTag();
        d.put_TagNumber(1293);
        d.put_TagType(3);
        d.put_TagValueVLN(FControls.text(edtNumerator));
        d.FNAddTag();
        d.put_TagNumber(1294);
        d.put_TagType(3);
        d.put_TagValueVLN(FControls.text(edtDenominator));
        d.FNAddTag();
        d.put_TagNumber(1291);
        d.put_TagType(8);
        TDriver::Check(d.GetTagAsTLV());
        collected += d.get_TLVDataHex();
    }
    d.put_TLVDataHex(collected);
}

namespace {

// Copies the check-related driver properties into one answer value for MarkingCheckReport; called
// right after the send or check command.
TMarkingCheckAnswer ReadCheckAnswer(TDriver &d)
{
    TMarkingCheckAnswer answer;
    answer.CheckItemLocalResult = d.get_CheckItemLocalResult();
    answer.CheckItemLocalError = d.get_CheckItemLocalError();
    answer.MarkingType2 = d.get_MarkingType2();
    answer.KMServerErrorCode = d.get_KMServerErrorCode();
    answer.KMServerCheckingStatus = d.get_KMServerCheckingStatus();
    answer.TLVDataHex = d.get_TLVDataHex();
    return answer;
}

} // namespace

void TfmFNKTN2::btnFNSendItemBarcodeClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) {
        // The OSU flag goes to the driver on every send, ticked or not.
        d.put_MCOSUSign(FControls.isChecked(chkOSUSign));
        SendCode(d);
        // With both OSU and KT extraction ticked, the code read back from the driver is replaced
        // by its GTIN; an empty GTIN keeps the full code.
        if (FControls.isChecked(chkOSUSign) && FControls.isChecked(chkSeparateKT)) {
            try {
                const QString gtin = GetGTIN(d.get_BarCode());
                if (!gtin.isEmpty())
                    d.put_BarCode(gtin);
            } catch (const std::exception &) {
                // The code goes as typed when its product code cannot be taken out.
            }
        }
        // Any nonzero result skips both report lines, so the memo stays empty.
        if (d.FNSendItemBarcode() != 0)
            return;
        AddLines({tr("Распознанный тип КТ: ") + ProductTypeText(d.get_MarkingType(), d.get_MarkingTypeEx())});
        AddLines(MarkingCheckReport(ReadCheckAnswer(d), TCheckReportSource::SendButton));
    });
}

void TfmFNKTN2::btnFNCheckItemBarcodeClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) {
        // AddCheckData runs before SendCode, so the item status and TLV block are already set when
        // the code is given.
        AddCheckData(d);
        d.put_MCCheckWithOSU(FControls.isChecked(chkOSUSign));
        SendCode(d);
        TDriver::Check(d.FNCheckItemBarcode());
        AddLines(MarkingCheckReport(ReadCheckAnswer(d), TCheckReportSource::CheckButton));
    });
}

void TfmFNKTN2::btnFNAcceptMakringCodeClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) {
        // Accept and decline both show the stored check status number and then the lines
        // ServerStatusLines gives for it.
        TDriver::Check(d.FNAcceptMakringCode());
        const int32_t status = d.get_KMServerCheckingStatus();
        AddLines({tr("Сохраненный результат проверки КМ: ") + QString::number(status)});
        AddLines(ServerStatusLines(status));
    });
}

void TfmFNKTN2::btnFNDeclineMarkingCodeClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNDeclineMarkingCode());
        const int32_t status = d.get_KMServerCheckingStatus();
        AddLines({tr("Сохраненный результат проверки КМ: ") + QString::number(status)});
        AddLines(ServerStatusLines(status));
    });
}

void TfmFNKTN2::btnFNMarkingClearBufferClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) { TDriver::Check(d.FNMarkingClearBuffer()); });
}

void TfmFNKTN2::btnFNGetMarkingCodeWorkStatusClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNGetMarkingCodeWorkStatus());
        // Joins a code and its text, for example 3 and a text become "3, " followed by that text.
        const auto numbered = [](int32_t value, const QString &text) { return QString::number(value) + QStringLiteral(", ") + text; };
        AddLines({
            tr("Состояние проверки КМ               : ") + numbered(d.get_MCCheckStatus(), MCCheckStatusText(d.get_MCCheckStatus())),
            tr("Сост. по форм. уведомления          : ") + numbered(d.get_MCNotificationStatus(), MCNotificationStatusText(d.get_MCNotificationStatus())),
            tr("Флаги разрешения команд работы с КМ : ") + QString::number(d.get_MCCommandFlags()),
            tr("Кол-во сохр. результатов проверки КМ: ") + QString::number(d.get_MCCheckResultSavedCount()),
            tr("Кол-во КМ, вкл. в уведомление о реализации: ") + QString::number(d.get_MCRealizationCount()),
            tr("Заполнение области хранения уведомлений   : ") + numbered(d.get_MCStorageSize(), MCStorageSizeText(d.get_MCStorageSize())),
            tr("Количество уведомлений в очереди: ") + QString::number(d.get_MessageCount()),
        });
    });
}

void TfmFNKTN2::btnFNGetKMServerExchangeStatusClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNGetKMServerExchangeStatus());
        const int32_t state = d.get_MessageState();
        // Date and time come as day values that add up to one TDateTime; a sum of exactly 0 is
        // shown as all notifications having a receipt.
        const double when = d.get_Date().value() + d.get_Time().value();
        const QString dateText = when != 0.0
            ? QLocale().toString(TDateTime(when).toDateTime(), QLocale::ShortFormat)
            : tr("на все уведомления получена квитанция");
        AddLines({
            tr("Состояние передачи уведомлений   : ") + QString::number(state) + QStringLiteral(", ") + MessageStateText(state),
            tr("Количество уведомлений в очереди : ") + QString::number(d.get_MessageCount()),
            tr("Номер текущего уведомления       : ") + QString::number(d.get_MessageNumber()),
            tr("Дата и время текущего уведомления: ") + dateText,
            tr("Заполн. обл. хранения уведомлений  : ") + QString::number(d.get_FreeMemorySize()) + QStringLiteral("%"),
        });
    });
}

void TfmFNKTN2::btnFNBeginReadNotificationsClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNBeginReadNotifications());
        AddLines({
            tr("Количество уведомлений    : ") + QString::number(d.get_NotificationCount()),
            tr("Номер первого уведомления : ") + QString::number(d.get_NotificationNumber()),
            tr("Размер первого уведомления: ") + QString::number(d.get_NotificationSize()),
        });
    });
}

void TfmFNKTN2::btnFNReadNotificationBlockClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNReadNotificationBlock());
        AddLines({
            tr("Номер текущего уведомления   : ") + QString::number(d.get_NotificationNumber()),
            tr("Смещение текущего уведомления: ") + QString::number(d.get_DataOffset()),
            tr("Размер текущего уведомления  : ") + QString::number(d.get_NotificationSize()),
            tr("Блок данных                  : "),
            StrToHex(d.get_DataBlock().toLatin1(), true),
        });
    });
}

void TfmFNKTN2::btnReadNotificationClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) {
        int32_t number = 0;
        QByteArray data;
        // On a false result nothing is shown and the number and CRC fields keep their old values.
        if (!ReadWholeNotification(d, number, data))
            return;
        // The notification's own checksum field (bytes 3-4) is left out.
        const uint16_t crc = CRCCITT16(data.left(2) + data.mid(4));
        AddLines({tr("Уведомление: ") + QString::number(number), tr("CRC: ") + QString::number(crc), tr("Данные:"),
                  StrToHex(data, true)});
        // Filling these fields lets the confirm button send this notification's number and CRC
        // without retyping.
        FControls.setText(edtNotificationNumber, QString::number(number));
        FControls.setText(edtCheckSum, QString::number(crc));
    });
}

void TfmFNKTN2::btnFNConfirmNotificationReadClick()
{
    FControls.get(memResult)->clear();
    runHandler([&](TDriver &d) {
        // Both fields must be integers in int32 range, or ParseInt throws and nothing is
        // confirmed.
        d.put_NotificationNumber(ParseInt(FControls.text(edtNotificationNumber)));
        d.put_CheckSum(ParseInt(FControls.text(edtCheckSum)));
        TDriver::Check(d.FNConfirmNotificationRead());
    });
}
