#include "pages/fiscal_storage/fmuFNKTN2.h"

#include "core/fiscal_storage/FNArchiveExport.h"
#include "core/fiscal_storage/MarkingCodeTexts.h"
#include "core/fiscal_storage/MeasureUnits.h"
#include "core/untUtil.h"
#include "driver/CRCUtils.h"
#include "driver/Exceptions.h"
#include "driver/gs1_parser.h"
#include "driver/untDriver.h"
#include "shell/Guarded.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A sample GS1 DataMatrix marking code: GTIN, serial, key id and an 88-character verification code.
const char SampleMarkingCode[] =
    "010463003407001221SSTu>T=ZQo<n)Y<0x1D>91EE06<0x1D>92YWCXbmK6SN8vvwoxZFk7WAY8WoJNMGGr6Cgtiuja04c=\n"
    "RSAhYzQc1k7hfkjoTFPYZQXqOwCqvNXBmI9YfSr8aA==";

int32_t ParseInt(const QLineEdit *edit)
{
    bool ok = false;
    const int32_t value = edit->text().trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QCoreApplication::translate("TfmFNKTN2", "'%1' is not a valid integer value").arg(edit->text()));
    return value;
}

double ParseFloat(const QLineEdit *edit)
{
    bool ok = false;
    const double value = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (!ok)
        throw EConvertError(QCoreApplication::translate("TfmFNKTN2", "'%1' is not a valid floating point value").arg(edit->text()));
    return value;
}

QLineEdit *Edit(QWidget *parent, const char *name, const QString &text)
{
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QCheckBox *CheckBox(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

bool IsMeasuredStatus(int status)
{
    return status == 2 || status == 4;
}

} // namespace

TfmFNKTN2::TfmFNKTN2(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNKTN2"));
    setWindowTitle(tr("КТ 2"));

    memBarcode = new QPlainTextEdit(QString::fromLatin1(SampleMarkingCode), this);
    memBarcode->setObjectName(QStringLiteral("memBarcode"));
    memBarcode->installEventFilter(this);
    rbASCII = new QRadioButton(tr("Интерпретировать как ASCII"), this);
    rbASCII->setObjectName(QStringLiteral("rbASCII"));
    rbASCII->setChecked(true);
    rbHEX = new QRadioButton(tr("Интерпретировать как HEX"), this);
    rbHEX->setObjectName(QStringLiteral("rbHEX"));
    chkOSUSign = CheckBox(this, "chkOSUSign", tr("Признак ОСУ"));
    chkSeparateKT = CheckBox(this, "chkSeparateKT", tr("Выделять КТ из КМ"));
    cbItemStatus = new QComboBox(this);
    cbItemStatus->setObjectName(QStringLiteral("cbItemStatus"));
    cbItemStatus->setToolTip(QStringLiteral("ItemStatus"));
    cbItemStatus->addItems({tr("1. Штучный товар, реализован"), tr("2. Мерный товар, в стадии реализации"),
                            tr("3. Штучный товар, возвращен"), tr("4. Часть товара, возвращена"),
                            tr("5. Штучный товар, в стадии реализации"), tr("6. Мерный товар, реализован")});
    cbItemStatus->setCurrentIndex(-1);
    cbMeasureUnit = new QComboBox(this);
    cbMeasureUnit->setObjectName(QStringLiteral("cbMeasureUnit"));
    cbMeasureUnit->addItems(MeasureUnitItems());
    cbMeasureUnit->setCurrentIndex(0);
    edtQuantity = Edit(this, "edtQuantity", QStringLiteral("1"));
    chkDivisionalQuantity = CheckBox(this, "chkDivisionalQuantity", tr("Дробное кол-во (ФФД 1.2):"));
    edtNumerator = Edit(this, "edtNumerator", QStringLiteral("1"));
    edtDenominator = Edit(this, "edtDenominator", QStringLiteral("1"));
    edtNotificationNumber = Edit(this, "edtNotificationNumber", QStringLiteral("1"));
    edtCheckSum = Edit(this, "edtCheckSum", QStringLiteral("1"));
    memResult = new QPlainTextEdit(this);
    memResult->setObjectName(QStringLiteral("memResult"));
    memResult->setReadOnly(true);
    memResult->setFont(QFont(QStringLiteral("Courier New")));

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Статус товара:"), this), 0, 0);
    fields->addWidget(cbItemStatus, 0, 1);
    fields->addWidget(new QLabel(tr("Мера количества:"), this), 1, 0);
    fields->addWidget(cbMeasureUnit, 1, 1);
    fields->addWidget(new QLabel(tr("Количество:"), this), 2, 0);
    fields->addWidget(edtQuantity, 2, 1);
    fields->addWidget(chkDivisionalQuantity, 3, 0, 1, 2);
    fields->addWidget(new QLabel(tr("Числитель:"), this), 4, 0);
    fields->addWidget(edtNumerator, 4, 1);
    fields->addWidget(new QLabel(tr("Знаменатель:"), this), 5, 0);
    fields->addWidget(edtDenominator, 5, 1);
    fields->addWidget(rbASCII, 6, 0);
    fields->addWidget(rbHEX, 6, 1);
    fields->addWidget(chkOSUSign, 7, 0);
    fields->addWidget(chkSeparateKT, 7, 1);

    auto *buttons = new QGridLayout;
    const auto place = [buttons](QPushButton *b) { buttons->addWidget(b, buttons->count() / 2, buttons->count() % 2); };
    place(AddButton("btnFNSendItemBarcode", tr("Передать и распознать КТ"), QStringLiteral("FNSendItemBarcode"), &TfmFNKTN2::btnFNSendItemBarcodeClick));
    place(AddButton("btnFNCheckItemBarcode", tr("Проверить код маркировки"), QStringLiteral("FNCheckItemBarcode"), &TfmFNKTN2::btnFNCheckItemBarcodeClick));
    place(AddButton("btnFNAcceptMakringCode", tr("Принять КМ"), QStringLiteral("FNAcceptMakringCode"), &TfmFNKTN2::btnFNAcceptMakringCodeClick));
    place(AddButton("btnFNDeclineMarkingCode", tr("Отвергнуть КМ"), QStringLiteral("FNDeclineMarkingCode"), &TfmFNKTN2::btnFNDeclineMarkingCodeClick));
    place(AddButton("btnFNMarkingClearBuffer", tr("Очистить рез-ты проверок КМ"), QStringLiteral("FNMarkingClearBuffer"), &TfmFNKTN2::btnFNMarkingClearBufferClick));
    place(AddButton("btnFNGetMarkingCodeWorkStatus", tr("Запрос статуса по работе с КМ"), QStringLiteral("FNGetMarkingCodeWorkStatus"), &TfmFNKTN2::btnFNGetMarkingCodeWorkStatusClick));
    place(AddButton("btnFNGetKMServerExchangeStatus", tr("Получить сост. передачи увед."), QStringLiteral("FNGetKMServerExchangeStatus"), &TfmFNKTN2::btnFNGetKMServerExchangeStatusClick));
    place(AddButton("btnFNBeginReadNotifications", tr("Начать чтение уведомлений"), QStringLiteral("FNBeginReadNotifications"), &TfmFNKTN2::btnFNBeginReadNotificationsClick));
    place(AddButton("btnFNReadNotificationBlock", tr("Прочитать блок уведомления"), QStringLiteral("FNReadNotificationBlock"), &TfmFNKTN2::btnFNReadNotificationBlockClick));
    place(AddButton("btnReadNotification", tr("Прочитать уведомление"), QStringLiteral("FNReadNotificationBlock"), &TfmFNKTN2::btnReadNotificationClick));
    place(AddButton("btnFNConfirmNotificationRead", tr("Подтвердить выгрузку"), QStringLiteral("FNConfirmNotificationRead"), &TfmFNKTN2::btnFNConfirmNotificationReadClick));
    auto *notification = new QGridLayout;
    notification->addWidget(new QLabel(tr("№"), this), 0, 0);
    notification->addWidget(edtNotificationNumber, 0, 1);
    notification->addWidget(new QLabel(tr("CRC"), this), 0, 2);
    notification->addWidget(edtCheckSum, 0, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Код маркировки:"), this));
    layout->addWidget(memBarcode, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addLayout(notification);
    layout->addWidget(new QLabel(tr("Выгрузка уведомлений на закладке \"Архив ФН\""), this));
    layout->addWidget(memResult, 2);

    const auto updateEnabled = [this] { runGuarded([this] { UpdateEnabled(); }, this); };
    connect(cbItemStatus, &QComboBox::currentIndexChanged, this, updateEnabled);
    connect(chkDivisionalQuantity, &QCheckBox::clicked, this, updateEnabled);
    connect(chkOSUSign, &QCheckBox::clicked, this, [this] {
        runGuarded([this] { chkSeparateKT->setChecked(false); UpdateEnabled(); }, this);
    });
    UpdateEnabled();
}

QPushButton *TfmFNKTN2::AddButton(const char *name, const QString &caption, const QString &hint, void (TfmFNKTN2::*click)())
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    connect(button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
    return button;
}

void TfmFNKTN2::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    runGuarded([this] { UpdateEnabled(); }, this);
}

bool TfmFNKTN2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != memBarcode || event->type() != QEvent::KeyPress)
        return TPage::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->text() == QString(QChar(0x1D))) {
        memBarcode->insertPlainText(QLatin1String(GroupSeparatorNotation));
        return true;
    }
    if (key->matches(QKeySequence::Paste)) {
        // A GS in the clipboard would be invisible in the memo: it is pasted in its written form.
        QClipboard *clipboard = QApplication::clipboard();
        const QString text = GroupSeparatorsToNotation(clipboard->text());
        if (text != clipboard->text())
            clipboard->setText(text);
    }
    return TPage::eventFilter(watched, event);
}

void TfmFNKTN2::UpdateEnabled()
{
    const bool measured = IsMeasuredStatus(cbItemStatus->currentIndex() + 1);
    cbMeasureUnit->setEnabled(measured);
    edtQuantity->setEnabled(measured && !chkDivisionalQuantity->isChecked());
    edtNumerator->setEnabled(measured && chkDivisionalQuantity->isChecked());
    edtDenominator->setEnabled(measured && chkDivisionalQuantity->isChecked());
    chkSeparateKT->setEnabled(chkOSUSign->isChecked());
    if (!chkOSUSign->isChecked())
        chkSeparateKT->setChecked(false);
}

void TfmFNKTN2::AddLines(const QStringList &lines)
{
    for (const QString &line : lines)
        memResult->appendPlainText(line);
}

void TfmFNKTN2::SendCode(TDriver &d)
{
    const QString text = TextWithoutLineBreaks(memBarcode->toPlainText());
    if (rbHEX->isChecked())
        d.put_BarcodeHex(text);
    else
        d.put_BarCode(MarkingCodeFromText(text));
}

void TfmFNKTN2::AddCheckData(TDriver &d)
{
    d.put_ItemStatus(cbItemStatus->currentIndex() + 1);
    d.put_TLVDataHex(QString());
    if (!IsMeasuredStatus(d.get_ItemStatus()))
        return;
    const bool divisional = chkDivisionalQuantity->isChecked();
    d.put_TagNumber(2108);
    d.put_TagType(0);
    d.put_TagValueInt(MeasureUnitCode(cbMeasureUnit->currentText()));
    TDriver::Check(d.GetTagAsTLV());
    QString collected = d.get_TLVDataHex();
    d.put_TagNumber(1023);
    d.put_TagType(11);
    d.put_TagValueFVLND(divisional ? 1.0 : ParseFloat(edtQuantity));
    TDriver::Check(d.GetTagAsTLV());
    collected += d.get_TLVDataHex();
    if (divisional) {
        d.put_TagNumber(1291);
        d.put_TagType(8);
        d.FNBeginSTLVTag();
        d.put_TagNumber(1293);
        d.put_TagType(3);
        d.put_TagValueVLN(edtNumerator->text());
        d.FNAddTag();
        d.put_TagNumber(1294);
        d.put_TagType(3);
        d.put_TagValueVLN(edtDenominator->text());
        d.FNAddTag();
        d.put_TagNumber(1291);
        d.put_TagType(8);
        TDriver::Check(d.GetTagAsTLV());
        collected += d.get_TLVDataHex();
    }
    d.put_TLVDataHex(collected);
}

namespace {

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
    memResult->clear();
    runHandler([&](TDriver &d) {
        d.put_MCOSUSign(chkOSUSign->isChecked());
        SendCode(d);
        if (chkOSUSign->isChecked() && chkSeparateKT->isChecked()) {
            try {
                const QString gtin = GetGTIN(d.get_BarCode());
                if (!gtin.isEmpty())
                    d.put_BarCode(gtin);
            } catch (const std::exception &) {
                // The code goes as typed when its product code cannot be taken out.
            }
        }
        if (d.FNSendItemBarcode() != 0)
            return;
        AddLines({tr("Распознанный тип КТ: ") + ProductTypeText(d.get_MarkingType(), d.get_MarkingTypeEx())});
        AddLines(MarkingCheckReport(ReadCheckAnswer(d), TCheckReportSource::SendButton));
    });
}

void TfmFNKTN2::btnFNCheckItemBarcodeClick()
{
    memResult->clear();
    runHandler([&](TDriver &d) {
        AddCheckData(d);
        d.put_MCCheckWithOSU(chkOSUSign->isChecked());
        SendCode(d);
        TDriver::Check(d.FNCheckItemBarcode());
        AddLines(MarkingCheckReport(ReadCheckAnswer(d), TCheckReportSource::CheckButton));
    });
}

void TfmFNKTN2::btnFNAcceptMakringCodeClick()
{
    memResult->clear();
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNAcceptMakringCode());
        const int32_t status = d.get_KMServerCheckingStatus();
        AddLines({tr("Сохраненный результат проверки КМ: ") + QString::number(status)});
        AddLines(ServerStatusLines(status));
    });
}

void TfmFNKTN2::btnFNDeclineMarkingCodeClick()
{
    memResult->clear();
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNDeclineMarkingCode());
        const int32_t status = d.get_KMServerCheckingStatus();
        AddLines({tr("Сохраненный результат проверки КМ: ") + QString::number(status)});
        AddLines(ServerStatusLines(status));
    });
}

void TfmFNKTN2::btnFNMarkingClearBufferClick()
{
    memResult->clear();
    runHandler([&](TDriver &d) { TDriver::Check(d.FNMarkingClearBuffer()); });
}

void TfmFNKTN2::btnFNGetMarkingCodeWorkStatusClick()
{
    memResult->clear();
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNGetMarkingCodeWorkStatus());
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
    memResult->clear();
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNGetKMServerExchangeStatus());
        const int32_t state = d.get_MessageState();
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
    memResult->clear();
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
    memResult->clear();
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
    memResult->clear();
    runHandler([&](TDriver &d) {
        int32_t number = 0;
        QByteArray data;
        if (!ReadWholeNotification(d, number, data))
            return;
        // The notification's own checksum field (bytes 3-4) is left out.
        const uint16_t crc = CRCCITT16(data.left(2) + data.mid(4));
        AddLines({tr("Уведомление: ") + QString::number(number), tr("CRC: ") + QString::number(crc), tr("Данные:"),
                  StrToHex(data, true)});
        edtNotificationNumber->setText(QString::number(number));
        edtCheckSum->setText(QString::number(crc));
    });
}

void TfmFNKTN2::btnFNConfirmNotificationReadClick()
{
    memResult->clear();
    runHandler([&](TDriver &d) {
        d.put_NotificationNumber(ParseInt(edtNotificationNumber));
        d.put_CheckSum(ParseInt(edtCheckSum));
        TDriver::Check(d.FNConfirmNotificationRead());
    });
}
