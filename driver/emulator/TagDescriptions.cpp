/*
 * Holds the fixed list of tags the register can name, each with a type code, a maximum length and
 * a source name marked for translation. describeTag finds a tag by a linear search over that list.
 * It returns the name translated in the "Emulator" context, the same context QT_TRANSLATE_NOOP
 * gives the source text. forEachDescribedTag walks the same list in its order, passing only number
 * and type. The tag formats use this walk to build their lookup.
 */
#include "driver/emulator/TagDescriptions.h"

#include <QCoreApplication>

namespace {

// One entry of the tag list. The type follows the numbering that TagDescription documents.
struct KnownTag
{
    uint16_t number;
    int type;
    // Maximum length of the tag's value, passed on unchanged as TagDescription::length.
    int length;
    // Untranslated source text. It is a string literal with static lifetime, so the table holds
    // only pointers to it.
    const char *description;
};

// Sorted by number. The document text shows each of these tags by its type here.
const KnownTag KnownTags[] = {
    {1005, 7, 256, QT_TRANSLATE_NOOP("Emulator", "Адрес оператора перевода")},
    {1008, 7, 64, QT_TRANSLATE_NOOP("Emulator", "Телефон или электронный адрес покупателя")},
    {1016, 7, 12, QT_TRANSLATE_NOOP("Emulator", "ИНН оператора перевода")},
    {1020, 3, 6, QT_TRANSLATE_NOOP("Emulator", "Сумма расчета, указанного в чеке (БСО)")},
    {1023, 4, 8, QT_TRANSLATE_NOOP("Emulator", "Количество предмета расчета")},
    {1026, 7, 64, QT_TRANSLATE_NOOP("Emulator", "Наименование оператора перевода")},
    {1030, 7, 128, QT_TRANSLATE_NOOP("Emulator", "Наименование предмета расчета")},
    {1044, 7, 24, QT_TRANSLATE_NOOP("Emulator", "Операция платежного агента")},
    {1057, 0, 1, QT_TRANSLATE_NOOP("Emulator", "Признак агента")},
    {1073, 7, 19, QT_TRANSLATE_NOOP("Emulator", "Телефон платежного агента")},
    {1074, 7, 19, QT_TRANSLATE_NOOP("Emulator", "Телефон оператора по приему платежей")},
    {1075, 7, 19, QT_TRANSLATE_NOOP("Emulator", "Телефон оператора перевода")},
    {1082, 3, 6, QT_TRANSLATE_NOOP("Emulator", "Сумма оплаты безналичными")},
    {1084, 8, 320, QT_TRANSLATE_NOOP("Emulator", "Дополнительный реквизит пользователя")},
    {1085, 7, 64, QT_TRANSLATE_NOOP("Emulator", "Наименование дополнительного реквизита пользователя")},
    {1086, 7, 256, QT_TRANSLATE_NOOP("Emulator", "Значение дополнительного реквизита пользователя")},
    {1117, 7, 64, QT_TRANSLATE_NOOP("Emulator", "Адрес электронной почты отправителя чека")},
    {1171, 7, 19, QT_TRANSLATE_NOOP("Emulator", "Телефон поставщика")},
    {1173, 0, 1, QT_TRANSLATE_NOOP("Emulator", "Тип коррекции")},
    {1178, 6, 4, QT_TRANSLATE_NOOP("Emulator", "Дата совершения корректируемого расчета")},
    {1179, 7, 32, QT_TRANSLATE_NOOP("Emulator", "Номер предписания налогового органа")},
    {1191, 7, 64, QT_TRANSLATE_NOOP("Emulator", "Дополнительный реквизит предмета расчета")},
    {1192, 7, 16, QT_TRANSLATE_NOOP("Emulator", "Дополнительный реквизит чека (БСО)")},
    {1222, 0, 1, QT_TRANSLATE_NOOP("Emulator", "Признак агента по предмету расчета")},
    {1223, 8, 512, QT_TRANSLATE_NOOP("Emulator", "Данные агента")},
    {1224, 8, 512, QT_TRANSLATE_NOOP("Emulator", "Данные поставщика")},
    {1225, 7, 256, QT_TRANSLATE_NOOP("Emulator", "Наименование поставщика")},
    {1226, 7, 12, QT_TRANSLATE_NOOP("Emulator", "ИНН поставщика")},
    {1227, 7, 256, QT_TRANSLATE_NOOP("Emulator", "Покупатель (клиент)")},
    {1228, 7, 12, QT_TRANSLATE_NOOP("Emulator", "ИНН покупателя (клиента)")},
    {1235, 8, 1024, QT_TRANSLATE_NOOP("Emulator", "Сведения об оплате безналичными")},
    {1236, 0, 1, QT_TRANSLATE_NOOP("Emulator", "Признак способа оплаты безналичными")},
    {1237, 7, 256, QT_TRANSLATE_NOOP("Emulator", "Идентификаторы безналичной оплаты")},
    {1238, 7, 256, QT_TRANSLATE_NOOP("Emulator", "Дополнительные сведения о безналичной оплате")},
    {1243, 7, 10, QT_TRANSLATE_NOOP("Emulator", "Дата рождения покупателя (клиента)")},
    {1244, 7, 3, QT_TRANSLATE_NOOP("Emulator", "Гражданство")},
    {1245, 7, 2, QT_TRANSLATE_NOOP("Emulator", "Код вида документа, удостоверяющего личность")},
    {1246, 7, 64, QT_TRANSLATE_NOOP("Emulator", "Данные документа, удостоверяющего личность")},
    {1254, 7, 256, QT_TRANSLATE_NOOP("Emulator", "Адрес покупателя (клиента)")},
    {1256, 8, 1024, QT_TRANSLATE_NOOP("Emulator", "Сведения о покупателе (клиенте)")},
    {1260, 8, 384, QT_TRANSLATE_NOOP("Emulator", "Отраслевой реквизит предмета расчета")},
    {1261, 8, 384, QT_TRANSLATE_NOOP("Emulator", "Отраслевой реквизит чека")},
    {1262, 7, 3, QT_TRANSLATE_NOOP("Emulator", "Идентификатор ФОИВ")},
    {1263, 7, 10, QT_TRANSLATE_NOOP("Emulator", "Дата документа основания")},
    {1264, 7, 32, QT_TRANSLATE_NOOP("Emulator", "Номер документа основания")},
    {1265, 7, 256, QT_TRANSLATE_NOOP("Emulator", "Значение отраслевого реквизита")},
    {1270, 8, 144, QT_TRANSLATE_NOOP("Emulator", "Операционный реквизит чека")},
    {1271, 0, 1, QT_TRANSLATE_NOOP("Emulator", "Идентификатор операции")},
    {1272, 7, 64, QT_TRANSLATE_NOOP("Emulator", "Данные операции")},
    {1273, 6, 4, QT_TRANSLATE_NOOP("Emulator", "Дата, время операции")},
    {2108, 0, 1, QT_TRANSLATE_NOOP("Emulator", "Мера количества предмета расчета")},
};

} // namespace

// The search is linear and compares each entry against number, so it does not depend on the list's
// order. A number outside 0..65535 can never equal a uint16_t entry and yields nullopt.
std::optional<TagDescription> describeTag(int number)
{
    for (const KnownTag &known : KnownTags)
        if (known.number == number)
            return TagDescription{known.number, known.type, known.length,
                                  QCoreApplication::translate("Emulator", known.description)};
    return std::nullopt;
}

// Visits tags in the list's order, ascending by number. No translation happens here.
void forEachDescribedTag(const std::function<void(uint16_t number, int type)> &visit)
{
    for (const KnownTag &known : KnownTags)
        visit(known.number, known.type);
}
