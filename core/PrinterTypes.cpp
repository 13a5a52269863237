/*
 * Turns numeric codes reported by the FN into texts by looking them up in three fixed code-to-text
 * tables, each searched linearly by find(). The two document-type tables share one fallback text.
 * Their strings are marked with QT_TRANSLATE_NOOP under the PrinterTypes context and translated at
 * lookup through PrinterTypeTexts::tr, which uses the same context. The error table holds plain
 * UTF-8 text that is returned untranslated. A code can name different documents in the two
 * document tables, so the caller must pick the table that matches the report the code came from.
 */
#include "PrinterTypes.h"

#include <QCoreApplication>

#include <algorithm>
#include <span>

namespace {

// One table row: a code and the untranslated source text it maps to.
struct CodeText
{
    int code;
    const char *text;
};

// Stored as source text and only marked for translation; tr() at lookup turns it into the
// translated text.
const char *const UnknownDocumentType = QT_TRANSLATE_NOOP("PrinterTypes", "Неизвестный тип документа");

// Rows need not be sorted because find() scans all of them. Codes 4 and 41 give the same text.
// Code 4 here gives a different entry than code 4 in StatusDocumentTypes.
constexpr CodeText FindDocumentTypes[] = {
    {0, QT_TRANSLATE_NOOP("PrinterTypes", "Нет открытого документа")},
    {1, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет о регистрации")},
    {2, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет об открытии смены")},
    {3, QT_TRANSLATE_NOOP("PrinterTypes", "Кассовый чек")},
    {4, QT_TRANSLATE_NOOP("PrinterTypes", "Бланк строгой отчетности")},
    {41, QT_TRANSLATE_NOOP("PrinterTypes", "Бланк строгой отчетности")},
    {5, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет о закрытии смены")},
    {6, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет о закрытии фискального накопителя")},
    {7, QT_TRANSLATE_NOOP("PrinterTypes", "Подтверждение оператора")},
    {11, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет об изменении параметров регистрации")},
    {21, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет о текущем состоянии расчетов")},
    {31, QT_TRANSLATE_NOOP("PrinterTypes", "Кассовый чек коррекции")},
};

constexpr CodeText StatusDocumentTypes[] = {
    {0, QT_TRANSLATE_NOOP("PrinterTypes", "Нет открытого документа")},
    {1, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет о регистрации")},
    {2, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет об открытии смены")},
    {4, QT_TRANSLATE_NOOP("PrinterTypes", "Кассовый чек")},
    {8, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет о закрытии смены")},
    {16, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет о закрытии фискального накопителя")},
    {17, QT_TRANSLATE_NOOP("PrinterTypes", "Бланк строгой отчетности")},
    {18, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет об изменении параметров регистрации в связи с заменой ФН")},
    {19, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет об изменении параметров регистрации")},
    {20, QT_TRANSLATE_NOOP("PrinterTypes", "Кассовый чек коррекции")},
    {21, QT_TRANSLATE_NOOP("PrinterTypes", "Бланк строгой отчетности коррекции")},
    {23, QT_TRANSLATE_NOOP("PrinterTypes", "Отчет о текущем состоянии расчетов")},
};

// Not marked for translation, so GetFNErrorDescription returns these texts as they stand. Codes
// not listed, such as 15 or 19, get the fallback text.
constexpr CodeText FNErrors[] = {
    {1, "Неизвестная команда, неверный формат посылки или неизвестные параметры"},
    {2, "Другое состояние ФН"},
    {3, "Отказ ФН"},
    {4, "Отказ КС"},
    {5, "Параметры команды не соответствуют сроку жизни ФН"},
    {6, "Архив ФН переполнен"},
    {7, "Неверные дата и/или время"},
    {8, "Нет запрошенных данных"},
    {9, "Некорректное значение параметров команды"},
    {10, "Некорректная команда"},
    {11, "Неразрешенные реквизиты"},
    {12, "Дублирование данных"},
    {13, "Отсутствуют данные, необходимые для корректного учета в ФН"},
    {14, "Количество позиций в документе превысило допустимый предел"},
    {16, "Превышение размеров TLV данных"},
    {17, "Нет транспортного соединения"},
    {18, "Исчерпан ресурс ФН"},
    {20, "Ограничение ресурса ФН"},
    {21, "Исчерпан ресурс Ожидания передачи сообщения"},
    {22, "Продолжительность смены более 24 часов"},
    {23, "Некорректные данные о промежутке времени между фискальными документами"},
    {24, "Некорректный реквизит, переданный ККТ в ФН"},
    {25, "Реквизит не соответствует установкам при регистрации"},
    {32, "Ошибка при обработке ответа в ФН"},
    {33, "Нет связи с ФН. Фатальная ошибка !!!"},
    {35, "Ошибка сервиса обновления ключей проверки кодов маркировки"},
    {36, "Неизвестный ответ сервиса обновления ключей проверки"},
    {48, "ФН не отвечает"},
    {121, "Ошибка часов"},
    {160, "Запрещена работа с маркированным товарами"},
    {161, "Неверная последовательность команд группы Bxh"},
    {162, "Работа с маркированными товарами временно заблокирована"},
    {163, "Переполнена таблица хранения КМ"},
    {170, "В блоке TLV отсутствуют необходимые реквизиты"},
    {172, "В реквизите 2007 содержится КМ, который ранее не проверялся в ФН"},
};

// A linear scan that returns the first row with a matching code, or otherwise; an empty table
// always gives otherwise.
const char *find(std::span<const CodeText> table, int code, const char *otherwise)
{
    const auto it = std::find_if(table.begin(), table.end(), [code](const CodeText &entry) { return entry.code == code; });
    return it != table.end() ? it->text : otherwise;
}

// Exists only for the static tr() that Q_DECLARE_TR_FUNCTIONS declares. Its context is
// PrinterTypes, so tr() looks up the strings marked above in the same context.
class PrinterTypeTexts final
{
    Q_DECLARE_TR_FUNCTIONS(PrinterTypes)
};

} // namespace

QString FNFindDocumentTypeToStr(int docType)
{
    // An unlisted code such as 99 gets UnknownDocumentType, which is translated like any row.
    return PrinterTypeTexts::tr(find(FindDocumentTypes, docType, UnknownDocumentType));
}

QString FNStatusDocumentTypeToStr(int docType)
{
    return PrinterTypeTexts::tr(find(StatusDocumentTypes, docType, UnknownDocumentType));
}

QString GetFNErrorDescription(int code)
{
    // fromUtf8 because the table literals are UTF-8 source text; no tr() is applied here.
    return QString::fromUtf8(find(FNErrors, code, "Неизвестный код ошибки"));
}
