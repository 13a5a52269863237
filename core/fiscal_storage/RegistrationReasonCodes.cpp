/*
 * Turns RegistrationReasonCodeEx bits into translated texts and dialog captions, and the older
 * single reason code into its short text. One static table of bit and untranslated text pairs
 * serves every bit lookup: findEntry searches it for a single bit, and ReasonCodesExTexts walks it
 * against a mask. Each text is translated at call time under one context.
 */
#include "core/fiscal_storage/RegistrationReasonCodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

// Must equal the context literal given to QT_TRANSLATE_NOOP in the table, or translate finds no
// translation and returns the source text.
const char Context[] = "RegistrationReasonCodes";

// Bits 22 to 30 have no entry, which is why DefinedReasonCodesMask is 0x3FFFFF (bits 0 to 21) plus
// 0x80000000 (bit 31). The declared size 23 must match the count of entries, because any missing
// initializers would become extra entries with bit 0 and a null text. A new bit needs this size,
// the entry and the mask changed together.
const std::array<TReasonCodeEntry, 23> Table = {{
    {0, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Замена фискального накопителя")},
    {1, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Замена оператора фискальных данных")},
    {2, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Изменение наименования пользователя контрольно-кассовой техники")},
    {3, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Изменение адреса и (или) места установки (применения) контрольно-кассовой техники")},
    {4, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из автономного режима в режим передачи данных")},
    {5, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима передачи данных в автономный режим")},
    {6, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Изменение версии модели ККТ")},
    {7, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Изменение перечня систем налогообложения, применяемых при осуществлении расчетов")},
    {8, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ")},
    {9, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)")},
    {10, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим")},
    {11, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО")},
    {12, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО")},
    {13, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, позволяющий печатать кассовый чек и БСО")},
    {14, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО)")},
    {15, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента")},
    {16, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента")},
    {17, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр")},
    {18, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр")},
    {19, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей")},
    {20, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей")},
    {21, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Изменение версии ФФД")},
    {31, QT_TRANSLATE_NOOP("RegistrationReasonCodes", "Иные причины")},
}};

// Linear search over 23 entries; a bit with no entry, such as 25 or a negative value, gives
// nullptr, which both callers turn into an empty string.
const TReasonCodeEntry *findEntry(int bit)
{
    const auto found = std::find_if(Table.begin(), Table.end(), [bit](const TReasonCodeEntry &entry) { return entry.Bit == bit; });
    return found == Table.end() ? nullptr : &*found;
}

} // namespace

std::span<const TReasonCodeEntry> ReasonCodeTable()
{
    return Table;
}

QString ReasonCodeExText(int bit)
{
    const TReasonCodeEntry *entry = findEntry(bit);
    // An unknown bit gives an empty QString, not an "unknown" text, so callers can test isEmpty.
    return entry ? QCoreApplication::translate(Context, entry->Text) : QString();
}

QString ReasonCodeExCaption(int bit)
{
    const TReasonCodeEntry *entry = findEntry(bit);
    // Captions count from 1, so bit 0 shows as "1. Замена фискального накопителя" and bit 31 as
    // "32. Иные причины"; the numbers 23 to 31 never appear.
    return entry ? QStringLiteral("%1. %2").arg(bit + 1).arg(QCoreApplication::translate(Context, entry->Text)) : QString();
}

QStringList ReasonCodesExTexts(uint32_t mask)
{
    QStringList texts;
    // Walks the table rather than all 32 bits, so set bits without an entry (22 to 30) are dropped
    // and the output is in ascending bit order. For example, a mask of 0x80000003 gives the texts
    // of bits 0, 1 and 31. The shift is unsigned, so bit 31 is well defined.
    for (const TReasonCodeEntry &entry : Table) {
        if (mask & (1u << entry.Bit))
            texts.append(QCoreApplication::translate(Context, entry.Text));
    }
    return texts;
}

QString ReasonCodeToStr(int code)
{
    // Code 0 means no reason was given and yields an empty string, unlike an out-of-range value
    // such as 5 or -1, which yields "Неизвестный код".
    switch (code) {
    case 0:
        return {};
    case 1:
        // The literal context here is the same string as Context, so these texts share one
        // translation context with the table.
        return QCoreApplication::translate("RegistrationReasonCodes", "Замена ФН");
    case 2:
        return QCoreApplication::translate("RegistrationReasonCodes", "Замена ОФД");
    case 3:
        return QCoreApplication::translate("RegistrationReasonCodes", "Изменение реквизитов");
    case 4:
        return QCoreApplication::translate("RegistrationReasonCodes", "Изменение настроек ККТ");
    default:
        return QCoreApplication::translate("RegistrationReasonCodes", "Неизвестный код");
    }
}
