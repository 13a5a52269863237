/*
 * Gives the text and memo-report sections for fiscal storage data: status, registration data,
 * found documents, key-update results and free memory. Each small function maps a device code to a
 * translated caption, with a generic text for unknown values. The Read functions copy the driver's
 * current properties into TFNStatus, TRegistrationData and TFNDocument without issuing device
 * commands. The Add functions format those structs into a TMemoReport. Bit-field values are shown
 * as the raw number followed by one yes/no line per bit, indented by two blanks, and registration
 * documents reuse the same helpers as the fiscalization report.
 */
#include "core/fiscal_storage/FNReports.h"

#include "core/BinUtils.h"
#include "core/fiscal_storage/RegistrationReasonCodes.h"
#include "core/LangUtils.h"
#include "core/PrinterTypes.h"
#include "core/untTypes.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Shared caption for codes that none of the switch statements below recognise.
QString unknownValue()
{
    return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Неизвестное значение"));
}

// Two leading blanks mark a bit line as belonging to the value line above it.
QString twoBlanks(const QString &text)
{
    return QStringLiteral("  ") + text;
}

} // namespace

QString FNDocumentDataToStr(int value)
{
    // Only 0 and 1 have captions; any other value gets the unknown-value text.
    switch (value) {
    case 0: return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Нет данных документа"));
    case 1: return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Получены данные документа"));
    default: return unknownValue();
    }
}

QString FNSessionStateToStr(int value)
{
    switch (value) {
    case 0: return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Смена закрыта"));
    case 1: return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Смена открыта"));
    default: return unknownValue();
    }
}

QString FNVersionTypeToStr(int value)
{
    switch (value) {
    case 0: return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Отладочная версия"));
    case 1: return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Серийная версия"));
    default: return unknownValue();
    }
}

QString OSUSupportStatusToStr(int value)
{
    QString text;
    switch (value) {
    // Codes 0 and 1 come from an OSU-capable storage and 255 from one without OSU; every other
    // code is reported as unknown.
    case 0: text = QCoreApplication::translate("FNReports", "ФН поддерживает ОСУ, функция не активна"); break;
    case 1: text = QCoreApplication::translate("FNReports", "ФН поддерживает ОСУ, функция активна"); break;
    case 255: text = QCoreApplication::translate("FNReports", "ФН не поддерживает ОСУ"); break;
    default: text = QCoreApplication::translate("FNReports", "Неизвестный код ответа"); break;
    }
    // The number is kept in front of the caption, so "1, ..." still shows the raw code when it is
    // unknown.
    return QString::number(value) + QStringLiteral(", ") + text;
}

int GetKeysCount(int updateKeysStatus)
{
    // Drops the two low bits, which UpdateKeysResultText reads as flags; for example a status of
    // 13, binary 1101, gives 3 keys.
    return updateKeysStatus >> 2;
}

QString UpdateKeysResultText(int resultCode, int updateKeysStatus)
{
    QString text;
    // Codes 254 and 255 have their own texts, and every other non-zero code is described by
    // GetFNErrorDescription.
    switch (resultCode) {
    case 0:
        text = GetRes(QT_TRANSLATE_NOOP("TavrixRes", "ОБНОВЛЕНО КЛЮЧЕЙ: %1, ОШИБОК НЕТ")).arg(GetKeysCount(updateKeysStatus));
        break;
    case 254: text = GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Обновление не требуется")); break;
    case 255: text = GetRes(QT_TRANSLATE_NOOP("TavrixRes", "НЕТ СВЯЗИ")); break;
    default: text = GetFNErrorDescription(resultCode); break;
    }
    // Bit 1 takes precedence over bit 0, so at most one note is appended. With a status of 13 only
    // bit 0 is set, so the shorter note follows "ОБНОВЛЕНО КЛЮЧЕЙ: 3".
    if (TestBit(static_cast<uint32_t>(updateKeysStatus), 1))
        text += QStringLiteral("\r\n") + GetRes(QT_TRANSLATE_NOOP("TavrixRes",
            "Обновление ключей проверки не выполнено. Обратитесь в службу технической поддержки"));
    else if (TestBit(static_cast<uint32_t>(updateKeysStatus), 0))
        text += QStringLiteral("\r\n") + GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Обновление ключей проверки не выполнено."));
    return text;
}

QByteArray OKPKeysUpdateCommandBytes()
{
    // The QByteArray constructor copies the command's bytes, so the result doesn't refer to the
    // array's storage.
    return QByteArray(reinterpret_cast<const char *>(OKPKeysUpdateCommand.data()),
                      static_cast<qsizetype>(OKPKeysUpdateCommand.size()));
}

QStringList OKPKeysAnswerLines(const QByteArray &answer)
{
    constexpr qsizetype ResultByte = 3; // after FE E1 and the error byte
    // An answer of 3 bytes or fewer has no result byte, and an empty list is returned instead of
    // reading past the end.
    if (answer.size() <= ResultByte)
        return {};
    QString text;
    switch (static_cast<uint8_t>(answer.at(ResultByte))) {
    case 0: text = GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Успешно. 0 ключей обновлено")); break;
    case 1: text = GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Успешно. 1 ключ обновлен")); break;
    case 2: text = GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Успешно. 2 ключа обновлено")); break;
    case 254:
        text = GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Ошибка. См. напечатанное.")) + QStringLiteral("\r\n")
               + GetRes(QT_TRANSLATE_NOOP("TavrixRes", " Либо не поддерживается данной прошивкой,")) + QStringLiteral("\r\n")
               + GetRes(QT_TRANSLATE_NOOP("TavrixRes", " либо ключи уже обновлены"));
        break;
    case 255: text = GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Нет связи с сервером ОКП")); break;
    default: text = GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Неизвестный ответ")); break;
    }
    // Gives two lines: the heading, then the text chosen from the result byte.
    return {GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Результат обновления ключей ОКП: ")), text};
}

QDateTime JoinDateTime(const QDateTime &date, const QDateTime &time)
{
    // Keeps only the date part of the first argument and the time part of the second, because the
    // driver reports them as separate values.
    return QDateTime(date.date(), time.time());
}

TFNStatus ReadFNStatus(TDriver &driver)
{
    TFNStatus status;
    // Copies the driver's current properties and issues no device command, so the values are those
    // the last query left.
    status.LifeState = driver.get_FNLifeState();
    status.CurrentDocument = driver.get_FNCurrentDocument();
    status.DocumentData = driver.get_FNDocumentData();
    status.SessionState = driver.get_FNSessionState();
    status.WarningFlags = driver.get_FNWarningFlags();
    status.DateTime = JoinDateTime(driver.get_Date().toDateTime(), driver.get_Time().toDateTime());
    status.SerialNumber = driver.get_SerialNumber();
    status.DocumentNumber = driver.get_DocumentNumber();
    return status;
}

void AddFNStatusReport(TMemoReport &report, const TFNStatus &status)
{
    report.AddSeparator();
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Состояние фазы жизни")), HexAndDecimal(status.LifeState));
    report.AddSeparator();
    const char *const lifeBits[] = {
        QT_TRANSLATE_NOOP("TavrixRes", "Проведена настройка ФН"),
        QT_TRANSLATE_NOOP("TavrixRes", "Открыт фискальный режим"),
        QT_TRANSLATE_NOOP("TavrixRes", "Закрыт фискальный режим"),
        QT_TRANSLATE_NOOP("TavrixRes", "Закончена передача фискальных данных в ОФД"),
    };
    // Bits 0 to 3 of the life state each get a line, shown with GetBitStr instead of the yes/no
    // form used elsewhere.
    for (int bit = 0; bit < 4; ++bit)
        report.AddLine(twoBlanks(GetRes(lifeBits[bit])), GetBitStr(static_cast<uint32_t>(status.LifeState), bit));
    report.AddSeparator();
    const auto hexAndText = [](int value, const QString &text) {
        // The code is printed as a hex byte before its caption, so an unknown code still shows its
        // value.
        return HexByteText(static_cast<uint32_t>(value)) + QStringLiteral(", ") + text;
    };
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Текущий документ")),
                   hexAndText(status.CurrentDocument, FNStatusDocumentTypeToStr(status.CurrentDocument)));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Данные документа")),
                   hexAndText(status.DocumentData, FNDocumentDataToStr(status.DocumentData)));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Состояние смены")),
                   hexAndText(status.SessionState, FNSessionStateToStr(status.SessionState)));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Флаги предупреждения")), HexAndDecimal(status.WarningFlags));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Дата и время ФН")), DateTimeText(status.DateTime));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Номер ФН")), status.SerialNumber);
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Номер последнего ФД")), UnsignedText(status.DocumentNumber));
}

TRegistrationData ReadRegistrationData(TDriver &driver)
{
    TRegistrationData data;
    data.INN = driver.get_INN();
    data.INNOFD = driver.get_INNOFD();
    data.KKTRegistrationNumber = driver.get_KKTRegistrationNumber();
    data.TaxType = driver.get_TaxType();
    data.WorkMode = driver.get_WorkMode();
    data.WorkModeEx = driver.get_WorkModeEx();
    data.RegistrationReasonCode = driver.get_RegistrationReasonCode();
    data.RegistrationReasonCodeEx = driver.get_RegistrationReasonCodeEx();
    return data;
}

TFNDocument ReadFNDocument(TDriver &driver)
{
    TFNDocument document;
    document.DocumentType = driver.get_DocumentType();
    document.OFDTicketReceived = driver.get_OFDTicketReceived();
    document.DateTime = JoinDateTime(driver.get_Date().toDateTime(), driver.get_Time().toDateTime());
    document.DocumentNumber = driver.get_DocumentNumber();
    document.FiscalSign = driver.get_FiscalSign();
    document.Registration = ReadRegistrationData(driver);
    document.SessionNumber = driver.get_SessionNumber();
    document.OperationType = driver.get_OperationType();
    document.Summ1 = driver.get_Summ1();
    document.DocumentCount = driver.get_DocumentCount();
    document.DateTime2 = JoinDateTime(driver.get_Date2().toDateTime(), driver.get_Time2().toDateTime());
    return document;
}

void AddTaxSystem(TMemoReport &report, int32_t taxType)
{
    // The raw code comes first, followed by the six low bits in the order of the bits array.
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Код сист. налогообложения")), taxType);
    const char *const bits[] = {
        QT_TRANSLATE_NOOP("TavrixRes", "ОСН"),  QT_TRANSLATE_NOOP("TavrixRes", "УСН доход"),
        QT_TRANSLATE_NOOP("TavrixRes", "УСН доход минус расход"), QT_TRANSLATE_NOOP("TavrixRes", "ЕНВД"),
        QT_TRANSLATE_NOOP("TavrixRes", "ЕСХН"), QT_TRANSLATE_NOOP("TavrixRes", "Патент"),
    };
    for (int bit = 0; bit < 6; ++bit)
        report.AddBool(twoBlanks(GetRes(bits[bit])), TestBit(static_cast<uint32_t>(taxType), bit));
}

void AddWorkMode(TMemoReport &report, int32_t workMode, int bitCount)
{
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Режим работы")), workMode);
    const char *const bits[] = {
        QT_TRANSLATE_NOOP("TavrixRes", "Шифрование"),
        QT_TRANSLATE_NOOP("TavrixRes", "Автономный режим"),
        QT_TRANSLATE_NOOP("TavrixRes", "Автоматический режим"),
        QT_TRANSLATE_NOOP("TavrixRes", "Применение в сфере услуг"),
        QT_TRANSLATE_NOOP("TavrixRes", "Режим БСО"),
        QT_TRANSLATE_NOOP("TavrixRes", "Применение в Интернет"),
        QT_TRANSLATE_NOOP("TavrixRes", "ККТ в общественном питании"),
        QT_TRANSLATE_NOOP("TavrixRes", "Оптовая торговля с организациями и ИП"),
    };
    // The count is capped at 8 so the loop stays inside the array. Registration documents pass 6
    // and the fiscalization report passes 8.
    for (int bit = 0; bit < std::min(bitCount, 8); ++bit)
        report.AddBool(twoBlanks(GetRes(bits[bit])), TestBit(static_cast<uint32_t>(workMode), bit));
}

void AddWorkModeEx(TMemoReport &report, int32_t workModeEx, int bitCount)
{
    report.AddLine(QCoreApplication::translate("FNReports", "Расширенные признаки работы ККТ"), workModeEx);
    const QString bits[] = {
        QCoreApplication::translate("FNReports", "Продажа подакцизного товара"),
        QCoreApplication::translate("FNReports", "Признак проведения азартных игр"),
        QCoreApplication::translate("FNReports", "Признак проведения лотереи"),
        QCoreApplication::translate("FNReports", "Признак установки принтера в автомате"),
        QCoreApplication::translate("FNReports", "Признак торговли маркиров. товарами (1.2)"),
        QCoreApplication::translate("FNReports", "Признак ломбардной деятельности (1.2)"),
        QCoreApplication::translate("FNReports", "Признак страховой деятельности (1.2)"),
        QCoreApplication::translate("FNReports", "ККТ с торговым автоматом (1.2)"),
    };
    // Uses the same cap of 8. Registration documents show only the first 4 bits.
    for (int bit = 0; bit < std::min(bitCount, 8); ++bit)
        report.AddBool(twoBlanks(bits[bit]), TestBit(static_cast<uint32_t>(workModeEx), bit));
}

void AddRegistrationReasonCodeEx(TMemoReport &report, int32_t reasonCodeEx)
{
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Код причины изменения сведений о ККТ")), UnsignedText(reasonCodeEx));
    // Adds one line for each text ReasonCodesExTexts returns for the mask, always marked true. A
    // zero mask leaves just the numeric line.
    for (const QString &text : ReasonCodesExTexts(static_cast<uint32_t>(reasonCodeEx)))
        report.AddBool(twoBlanks(text), true);
}

namespace {

void addCommonLines(TMemoReport &report, const TFNDocument &document)
{
    // Date, document number and fiscal sign are shown for every document type that has a section
    // below.
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Дата")), DateTimeText(document.DateTime));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Номер ФД")), UnsignedText(document.DocumentNumber));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Фискальный признак")), UnsignedText(document.FiscalSign));
}

void addRegistrationDocument(TMemoReport &report, const TFNDocument &document)
{
    const TRegistrationData &r = document.Registration;
    addCommonLines(report, document);
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "ИНН")), r.INN);
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "ИНН ОФД")), r.INNOFD);
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Рег. номер ККТ")), r.KKTRegistrationNumber);
    AddTaxSystem(report, r.TaxType);
    // Fewer mode bits are shown here than in AddFiscalizationReport, which shows 8 of each.
    AddWorkMode(report, r.WorkMode, 6);
    AddWorkModeEx(report, r.WorkModeEx, 4);
}

} // namespace

void AddFNDocumentReport(TMemoReport &report, const TFNDocument &document)
{
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Тип фиск. документа")),
                   QString::number(document.DocumentType) + QStringLiteral(", ")
                       + FNFindDocumentTypeToStr(document.DocumentType));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Получена ли квитанция из ОФД")),
                   BoolToYesNo(document.OFDTicketReceived));
    // The type and receipt lines above are always shown; the type then picks which of the copied
    // properties are meaningful.
    switch (document.DocumentType) {
    case 1:
        addRegistrationDocument(report, document);
        break;
    // Type 11 shows everything type 1 shows, plus both reason codes.
    case 11:
        addRegistrationDocument(report, document);
        report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Код причины перерегистрации")),
                       document.Registration.RegistrationReasonCode);
        AddRegistrationReasonCodeEx(report, document.Registration.RegistrationReasonCodeEx);
        break;
    case 2:
    case 5:
        addCommonLines(report, document);
        report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Номер смены")), document.SessionNumber);
        break;
    case 3:
    case 4:
    case 31:
    case 41: // a correction BSO carries the same result properties as the other receipts
        addCommonLines(report, document);
        report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Тип операции")), document.OperationType);
        // The amount is formatted with two decimals and its point replaced by the locale's
        // separator; for example 123.4 becomes "123,40" under a comma locale.
        report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Сумма операции")),
                       document.Summ1.toString(2).replace(QLatin1Char('.'), QLocale().decimalPoint()));
        break;
    case 6:
        addCommonLines(report, document);
        report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "ИНН")), document.Registration.INN);
        report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Рег. номер ККТ")), document.Registration.KKTRegistrationNumber);
        break;
    case 21:
        addCommonLines(report, document);
        report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Кол-во неподтвержд. документов")), document.DocumentCount);
        report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Дата 1-го неподтвержд. документа")),
                       DateTimeText(document.DateTime2));
        break;
    // Other types get no lines beyond the type and receipt lines.
    default:
        break;
    }
}

void AddFreeMemoryReport(TMemoReport &report, const TFNFreeMemory &memory)
{
    report.AddLine(QCoreApplication::translate("FNReports", "Ресурс данных 5 летнего хранения"),
                   UnsignedText(memory.FiveYearResource) + QLatin1Char(' ')
                       + QCoreApplication::translate("FNReports", "документов"));
    report.AddLine(QCoreApplication::translate("FNReports", "Ресурс данных 30 дневного хранения"),
                   UnsignedText(memory.ThirtyDayResource) + QLatin1Char(' ') + QCoreApplication::translate("FNReports", "Кб"));
    // A negative percentage leaves the marking-storage line out of the report.
    if (memory.MarkingFillPercentage >= 0)
        report.AddLine(QCoreApplication::translate("FNReports",
                                                   "Процент заполнения оласти хранения увед. о реализации маркир. товара"),
                       QString::number(memory.MarkingFillPercentage) + QStringLiteral(" %"));
}
