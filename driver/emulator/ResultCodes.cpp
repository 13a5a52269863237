/*
 * Maps the emulated register's result codes to translated descriptions by a binary search over a
 * table kept in ascending code order, with a generic text for codes that have no entry.
 */
#include "ResultCodes.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace ResultCodes {

namespace {

// One table row: the code and its untranslated source text, marked with QT_TRANSLATE_NOOP so the
// translation tools collect it under the ResultCodes context.
struct Description
{
    int32_t code;
    const char *text;
};

// Sorted by code.
constexpr Description Descriptions[] = {
    {RegisterReset, QT_TRANSLATE_NOOP("ResultCodes", "Эмулятор ККТ сброшен в заводское состояние, команда не выполнена")},
    {DatabaseNotFound, QT_TRANSLATE_NOOP("ResultCodes", "База данных чеков не найдена")},
    {NoMoreDocuments, QT_TRANSLATE_NOOP("ResultCodes", "Документ не найден")},
    {PortBusy, QT_TRANSLATE_NOOP("ResultCodes", "Порт занят")},
    {NoConnection, QT_TRANSLATE_NOOP("ResultCodes", "Нет связи")},
    {Ok, QT_TRANSLATE_NOOP("ResultCodes", "Ошибок нет")},
    {FNWrongState, QT_TRANSLATE_NOOP("ResultCodes", "Другое состояние ФН")},
    {FNNoData, QT_TRANSLATE_NOOP("ResultCodes", "Нет запрошенных данных")},
    {ShiftOpen, QT_TRANSLATE_NOOP("ResultCodes", "Смена открыта – операция невозможна")},
    {InvalidParameters, QT_TRANSLATE_NOOP("ResultCodes", "Некорректные параметры в команде")},
    {WrongCommandLength, QT_TRANSLATE_NOOP("ResultCodes", "Неверная длина команды")},
    {NotSupported, QT_TRANSLATE_NOOP("ResultCodes", "Команда не поддерживается в данной реализации ККТ")},
    {PaymentsBelowTotal, QT_TRANSLATE_NOOP("ResultCodes", "Сумма всех типов оплаты меньше итога чека")},
    {NotEnoughCash, QT_TRANSLATE_NOOP("ResultCodes", "Не хватает наличности в кассе")},
    {NonCashAboveTotal, QT_TRANSLATE_NOOP("ResultCodes", "Сумма безналичной оплаты больше итога чека")},
    {ReceiptOpen, QT_TRANSLATE_NOOP("ResultCodes", "Открыт чек – операция невозможна")},
    {CommandBufferOverflow, QT_TRANSLATE_NOOP("ResultCodes", "Буфер команд переполнен, повторите команду")},
    {AccumulationOverflow, QT_TRANSLATE_NOOP("ResultCodes", "Переполнение накопления")},
    {ShiftOver24Hours, QT_TRANSLATE_NOOP("ResultCodes", "Смена превысила 24 часа")},
    {WrongPassword, QT_TRANSLATE_NOOP("ResultCodes", "Неверный пароль")},
    {PrintingPrevious, QT_TRANSLATE_NOOP("ResultCodes", "Идет печать предыдущей команды")},
    {TableNotDefined, QT_TRANSLATE_NOOP("ResultCodes", "Таблица не определена")},
    {WrongOperation, QT_TRANSLATE_NOOP("ResultCodes", "Некорректная операция")},
    {ShiftClosed, QT_TRANSLATE_NOOP("ResultCodes", "Смена закрыта – операция невозможна")},
    {NotInSubmode, QT_TRANSLATE_NOOP("ResultCodes", "Команда не поддерживается в данном подрежиме")},
    {NotInMode, QT_TRANSLATE_NOOP("ResultCodes", "Команда не поддерживается в данном режиме")},
    {ZeroReceiptTotal, QT_TRANSLATE_NOOP("ResultCodes", "Нулевой итог чека")},
};

} // namespace

QString description(int32_t code)
{
    // lower_bound needs the rows in ascending code order; a row put out of order can be missed and
    // its code described as unknown. For code 74 the search lands on ReceiptOpen. For code 73 it
    // lands on the same row, the codes differ, and the generic text is returned with 73 filled in.
    const auto *found = std::lower_bound(std::begin(Descriptions), std::end(Descriptions), code,
                                         [](const Description &d, int32_t c) { return d.code < c; });
    if (found != std::end(Descriptions) && found->code == code)
        return QCoreApplication::translate("ResultCodes", found->text);
    return QCoreApplication::translate("ResultCodes", "Неизвестная ошибка %1").arg(code);
}

} // namespace ResultCodes
