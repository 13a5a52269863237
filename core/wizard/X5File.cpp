/*
 * Reads and writes the retail chain's text files. DecodeX5Text turns bytes into lines and
 * EncodeX5Text turns lines into Windows Cyrillic bytes; ReadX5File and WriteX5File add the file
 * access around them. ParseX5RegParams looks values up by key in those lines and fills a
 * registration record. X5RegReportLines and the two record types' Lines turn data back into
 * key-colon-value lines in a fixed order. The tax system travels as a single bit index in both
 * directions, so a report's value has the same form the parameters file gives.
 */
#include "core/wizard/X5File.h"

#include "core/FileUtils.h"
#include "core/wizard/untRegParams.h"
#include "driver/Exceptions.h"
#include "driver/InputText.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>

#include <optional>
#include <utility>

namespace wizard {

namespace {

// EncodeX5Text appends this after every line, the last one included, so a written file always ends
// with CR LF.
const QString LineEnd = QStringLiteral("\r\n");

// Flags are written as "1" or "0"; X5Values::flag reads back only "1" as true, so any other text
// counts as off.
QString flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The values of a chain's file, looked up by key as the chain writes them.
class X5Values final
{
public:
    // Only a reference to the lines is kept: they must outlive the object, as they do within
    // ParseX5RegParams.
    explicit X5Values(const QStringList &lines) : FLines(lines) {}

    QString text(const QString &key) const
    {
        // Keys are compared upper-cased, so "Адрес" finds a line written as "адрес: ". The colon
        // is part of the prefix, so a key never matches a longer key that merely starts with it.
        // The first matching line wins and later duplicates are ignored.
        const QString prefix = key.toUpper() + QLatin1Char(':');
        for (const QString &line : FLines) {
            if (!line.toUpper().startsWith(prefix))
                continue;
            // The key holds no colon, so the first colon in the line is the one after the key.
            // Example: "Порт:  8080" gives " 8080" once one blank is dropped, and integer then
            // trims it to "8080".
            QString value = line.mid(line.indexOf(QLatin1Char(':')) + 1);
            // One blank after the colon belongs to the format, any further ones to the value.
            if (value.startsWith(QLatin1Char(' ')))
                value.remove(0, 1);
            return value;
        }
        throw Exception(QStringLiteral("Не найден атрибут файла: ") + key);
    }

    // The bounds are passed on to ReadInteger; text it rejects raises with the key and the trimmed
    // value.
    int32_t integer(const QString &key, int32_t minimum = INT32_MIN, int32_t maximum = INT32_MAX) const
    {
        const QString value = text(key).trimmed();
        const std::optional<qint64> number = ReadInteger(value, minimum, maximum);
        if (!number)
            throw Exception(QStringLiteral("Некорректное значение атрибута файла\"%1\": %2").arg(key, value));
        return static_cast<int32_t>(*number);
    }

    // Blanks around the value are ignored. Anything but "1", including "0", an empty value or
    // "yes", reads as false, while a missing key still raises.
    bool flag(const QString &key) const { return text(key).trimmed() == QLatin1String("1"); }

private:
    const QStringList &FLines;
};

// Letters, digits, '-' and '_' only: no separator, dot or drive letter colon reaches the file name.
QString fileNamePart(const QString &text)
{
    // Example: factory code "AB/12.3" gives "AB123". An empty result is allowed and leaves two
    // adjacent underscores in the file name.
    QString part;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            part += c;
    }
    return part;
}

QString lowestTaxSystemIndex(uint8_t taxSystem)
{
    // Scans from tsOSN upwards and returns the number of the first set bit, so a mask with several
    // systems reports only the lowest; a mask with no bit in range gives an empty value.
    for (int bit = tsOSN; bit <= tsPSN; ++bit) {
        if (TestBit(taxSystem, bit))
            return QString::number(bit);
    }
    return {};
}

} // namespace

QStringList DecodeX5Text(const QByteArray &bytes)
{
    // DecodeText picks UTF-8 or UTF-16 by a byte-order mark and falls back to Windows Cyrillic.
    // Empty text gives no lines rather than one empty line.
    const QString text = DecodeText(bytes, UnmarkedText::Windows1251);
    if (text.isEmpty())
        return {};
    // The alternatives are tried in order, so CR LF counts as one break, not as CR followed by LF.
    // Example: "a\r\nb\r\n" splits into "a", "b" and "", and the trailing empty entry is then
    // dropped.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // The break after the last line ends that line; it does not start another.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray EncodeX5Text(const QStringList &lines)
{
    // One encoder serves all lines. hasError is checked after each line, so the raised message
    // names the first line the code page cannot hold.
    QStringEncoder encoder("windows-1251");
    if (!encoder.isValid())
        throw Exception(QStringLiteral("Кодировка Windows-1251 недоступна"));
    // An empty list gives an empty byte array, so writing it leaves an empty file.
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encoder.encode(line + LineEnd);
        if (encoder.hasError())
            throw Exception(QStringLiteral("Строку нельзя записать в кодировке Windows-1251: ") + line);
    }
    return bytes;
}

QStringList ReadX5File(const QString &fileName)
{
    return DecodeX5Text(ReadFileData(fileName, MaxX5FileSize));
}

void WriteX5File(const QString &fileName, const QStringList &lines)
{
    // Encoding comes first, so a character Windows Cyrillic cannot hold raises before the file is
    // opened, and the old file stays as it was.
    const QByteArray bytes = EncodeX5Text(lines);
    // QSaveFile writes to a temporary file and replaces the target only on commit. On any failure
    // the temporary file is discarded when it goes out of scope, and the previous file remains.
    QSaveFile file(fileName);
    // A short write counts as a failure as well.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Exception(QStringLiteral("Не удалось записать файл \"%1\": %2").arg(fileName, file.errorString()));
}

QString X5DateTimeText(const QDateTime &dateTime)
{
    // Hours run from 0 to 23 and every part is zero-padded, so a four-digit year always gives 19
    // characters.
    return dateTime.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString X5FileName(int32_t docNumber, const QString &serial, const QDateTime &date, const QString &factoryCode)
{
    // %.2d pads the document number to at least two digits: 7 gives "07", and 123 stays "123".
    // Example: number 7, factory code "AB/12" and serial "0012 34" give
    // "<yyyyMMdd>_07_AB12_001234.txt".
    return QString::asprintf("%s_%.2d_", qPrintable(date.toString(QStringLiteral("yyyyMMdd"))), docNumber)
        + fileNamePart(factoryCode) + QLatin1Char('_') + fileNamePart(serial) + QStringLiteral(".txt");
}

void ParseX5RegParams(TRegParams &params, const QStringList &lines)
{
    // Fields the file has no key for, such as the register's serial and the FN serial, keep the
    // values the record already had.
    const X5Values values(lines);
    params.User = values.text(QStringLiteral("наименование пользователя"));
    params.Address = values.text(QStringLiteral("Адрес"));
    params.INN = values.text(QStringLiteral("ИНН пользователя"));
    params.RNM = values.text(QStringLiteral("рег. номер ККТ"));

    // The file names a single tax system as its bit index, which must lie from tsOSN to tsPSN. The
    // mask is cleared first, so it ends with exactly that one bit.
    const int32_t taxIndex = values.integer(QStringLiteral("системы налогообложения"));
    if (taxIndex < tsOSN || taxIndex > tsPSN)
        throw Exception(QStringLiteral("Некорректная система налогообложения: ") + QString::number(taxIndex));
    params.TaxSystem = 0;
    params.AddTaxSystem(static_cast<TaxSystemBit>(taxIndex));

    // The key texts are UTF-8 literals, converted with fromUtf8 for the lookup. Each key must be
    // present, and each "1" adds its agent bit to a mask cleared just before.
    const struct {
        const char *key;
        AgentBit bit;
    } agentKeys[] = {{"Признак банковского агента", agBankPayingAgent},
                     {"Признак банковского субагента", agBankPayingSubagent},
                     {"признак платежного агента", agPayingAgent},
                     {"Признак платежного субагента", agPayingSubagent}};
    params.Agent = 0;
    for (const auto &entry : agentKeys) {
        if (values.flag(QString::fromUtf8(entry.key)))
            params.AddAgent(entry.bit);
    }

    const struct {
        const char *key;
        WorkModeBit bit;
    } workModeKeys[] = {{"автономный режим", wmAutonomous},   {"признак АС БСО", wmBSO},
                        {"признак шифрования", wmEncryption}, {"автоматический режим", wmAutomatic},
                        {"признак услуги", wmServices},       {"признак расчетов в интернете", wmInternet}};
    // Cleared first, so only the modes the file flags remain, whatever the record held before.
    params.WorkMode = 0;
    for (const auto &entry : workModeKeys) {
        if (values.flag(QString::fromUtf8(entry.key)))
            params.AddWorkMode(entry.bit);
    }

    // These signs are read before the extended mask is built from them below. Delivery trade and
    // payment terminal are stored but add no bit to that mask.
    params.LotterySign = values.flag(QStringLiteral("признак лотереи"));
    params.DeliveryTradeSign = values.flag(QStringLiteral("признак развозной торговли"));
    params.ExciseSign = values.flag(QStringLiteral("признак продажи подакцизных товаров"));
    params.GameSign = values.flag(QStringLiteral("признак проведения игр"));
    params.PayTerminalSign = values.flag(QStringLiteral("признак платежный терминал"));
    params.PrinterInAutomat = values.flag(QStringLiteral("признак установки принтера в автомате"));
    // The run writes this mask into the register: only what the file asks for, as the saved report says.
    params.WorkModeEx = 0;
    // Example: a file with only the excise and lottery flags set gives wmxExcise and wmxLottery
    // and nothing else.
    const std::pair<bool, WorkModeExBit> workModeExFlags[] = {{params.ExciseSign, wmxExcise},
                                                              {params.GameSign, wmxGambling},
                                                              {params.LotterySign, wmxLottery},
                                                              {params.PrinterInAutomat, wmxPrinterInAutomat}};
    for (const auto &[flag, bit] : workModeExFlags) {
        if (flag)
            params.AddWorkModeEx(bit);
    }
    params.PayPlace = values.text(QStringLiteral("место расчетов"));
    params.OFDName = values.text(QStringLiteral("наименование ОФД"));
    params.OFDINN = values.text(QStringLiteral("ИНН ОФД"));
    params.OFDServer = values.text(QStringLiteral("Сервер ОФД"));
    // A port outside 1 to 65535, or text that is not a number, raises with the key and the value.
    params.OFDPort = values.integer(QStringLiteral("Порт"), 1, 65535);
}

void LoadX5RegParams(TRegParams &params, const QString &fileName)
{
    ParseX5RegParams(params, ReadX5File(fileName));
}

QStringList X5RegReportLines(const TRegParams &p)
{
    // The tax system is written as the index of the lowest set bit, the same form ParseX5RegParams
    // reads; every other key is written in a fixed order.
    QStringList lines = {QStringLiteral("Отчёт о регистрации"), QString(36, QLatin1Char('=')),
                         QStringLiteral("наименование пользователя: ") + p.User,
                         QStringLiteral("адрес: ") + p.Address,
                         QStringLiteral("ИНН пользователя: ") + p.INN,
                         QStringLiteral("рег. номер ККТ: ") + p.RNM,
                         QStringLiteral("зав. номер ККТ: ") + p.KKTSerial,
                         QStringLiteral("системы налогообложения: ") + lowestTaxSystemIndex(p.TaxSystem),
                         QStringLiteral("признак лотереи: ") + flagText(p.LotterySign),
                         QStringLiteral("признак проведения игр: ") + flagText(p.GameSign),
                         QStringLiteral("признак банковского агента: ") + flagText(p.HasAgent(agBankPayingAgent)),
                         QStringLiteral("признак банковского субагента: ") + flagText(p.HasAgent(agBankPayingSubagent)),
                         QStringLiteral("признак платежного агента: ") + flagText(p.HasAgent(agPayingAgent)),
                         QStringLiteral("признак платежного субагента: ") + flagText(p.HasAgent(agPayingSubagent)),
                         QStringLiteral("признак развозной торговли: ") + flagText(p.DeliveryTradeSign),
                         QStringLiteral("признак платежный терминал: ") + flagText(p.PayTerminalSign),
                         QStringLiteral("признак продажи подакцизных товаров: ") + flagText(p.ExciseSign),
                         QStringLiteral("Тип документа: ") + QString::number(p.DocType),
                         QStringLiteral("автономный режим: ") + flagText(p.HasWorkMode(wmAutonomous)),
                         QStringLiteral("признак услуги: ") + flagText(p.HasWorkMode(wmServices)),
                         QStringLiteral("признак шифрования: ") + flagText(p.HasWorkMode(wmEncryption)),
                         QStringLiteral("признак расчетов в интернете: ") + flagText(p.HasWorkMode(wmInternet)),
                         QStringLiteral("автоматический режим: ") + flagText(p.HasWorkMode(wmAutomatic)),
                         QStringLiteral("номер автомата: ") + p.AutomatNumber,
                         QStringLiteral("ИНН ОФД: ") + p.OFDINN};
    // The reason-code line appears only for a re-registration or a new FN; a first registration on
    // the same FN leaves it out.
    if (p.NewFN || !p.FirstTime)
        lines << QStringLiteral("Код причины перерегистрации: ") + QString::number(p.ReasonCode);
    // The tax office site and the sender email come from fixed constants, not from the record, and
    // both FFD lines carry the same value p.FFD.
    lines << QStringLiteral("признак установки принтера в автомате: ") + flagText(p.PrinterInAutomat)
          << QStringLiteral("признак АС БСО: ") + flagText(p.HasWorkMode(wmBSO))
          << QStringLiteral("место расчетов: ") + p.PayPlace
          << QStringLiteral("адрес сайта ФНС: ") + QString::fromUtf8(X5TaxOfficeSite)
          << QStringLiteral("адрес электронной почты отправителя чека: ") + QString::fromUtf8(X5SenderEmail)
          << QStringLiteral("наименование ОФД: ") + p.OFDName
          << QStringLiteral("версия ККТ: ") + p.VersionKKT
          << QStringLiteral("версия ФФД ККТ: ") + QString::number(p.FFD)
          << QStringLiteral("версия ФФД: ") + QString::number(p.FFD)
          << QStringLiteral("зав. номер ФН: ") + p.FNSerial
          << QStringLiteral("дата, время: ") + X5DateTimeText(p.DateTime)
          << QStringLiteral("порядковый номер ФД: ") + QString::number(p.DocNumber)
          << QStringLiteral("ФП документа: ") + p.FiscalSign
          << QStringLiteral("кассир: ") + p.Cashier;
    return lines;
}

// A failure raises before the target is replaced, because WriteX5File commits only a complete
// text.
void SaveX5RegReport(const TRegParams &params, const QString &fileName)
{
    WriteX5File(fileName, X5RegReportLines(params));
}

QStringList TX5KKTParamsRec::Lines() const
{
    // Ten lines in a fixed order with a constant last line; an empty field still gives its key
    // with nothing after the colon.
    return {QStringLiteral("Параметры ФР"),
            QString(36, QLatin1Char('=')),
            QStringLiteral("Код завода: ") + FactoryCode,
            QStringLiteral("зав. номер ККТ: ") + KKTSerial,
            QStringLiteral("Модель ККТ: ") + KKTModel,
            QStringLiteral("зав. номер ФН: ") + FNSerial,
            QStringLiteral("Модель ФН: ") + FNModel,
            QStringLiteral("Версия модели: ") + KKTModelNumber,
            QStringLiteral("Номер автомата: ") + AutomatNumber,
            QStringLiteral("Производитель: ВЕЛМАР")};
}

void TX5KKTParamsRec::SaveX5KKTParams(const QString &fileName) const
{
    WriteX5File(fileName, Lines());
}

QStringList TX5CloseFNRec::Lines() const
{
    // The document type is fixed at 3, and the separator is 37 characters long, one more than in
    // the other two files.
    return {QStringLiteral("Отчёт о закрытии архива"),
            QString(37, QLatin1Char('=')),
            QStringLiteral("Тип документа: 3"),
            QStringLiteral("наименование пользователя: ") + UserName,
            QStringLiteral("адрес: ") + Address,
            QStringLiteral("место расчетов: ") + PayPlace,
            QStringLiteral("ИНН пользователя: ") + INN,
            QStringLiteral("рег. номер ККТ: ") + RNM,
            QStringLiteral("зав. номер ККТ: ") + KKTSerial,
            QStringLiteral("версия ФФД: ") + QString::number(FFD),
            QStringLiteral("номер смены: ") + QString::number(SessionNumber),
            QStringLiteral("кассир: ") + Cashier,
            QStringLiteral("ИНН кассира: ") + CashierINN,
            QStringLiteral("зав. номер ФН: ") + FNSerial,
            QStringLiteral("дата, время: ") + X5DateTimeText(DateTime),
            QStringLiteral("порядковый номер ФД: ") + QString::number(DocNumber),
            QStringLiteral("ФП документа: ") + FiscalSign};
}

void TX5CloseFNRec::SaveX5CloseReport(const QString &fileName) const
{
    WriteX5File(fileName, Lines());
}

} // namespace wizard
