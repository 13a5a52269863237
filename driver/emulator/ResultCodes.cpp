#include "ResultCodes.h"

#include <algorithm>
#include <iterator>

namespace ResultCodes {

namespace {

struct Description
{
    int32_t code;
    const char *text;
};

// Sorted by code.
constexpr Description Descriptions[] = {
    {DatabaseNotFound, "База данных чеков не найдена"},
    {NoMoreDocuments, "Документ не найден"},
    {PortBusy, "Порт занят"},
    {NoConnection, "Нет связи"},
    {Ok, "Ошибок нет"},
    {FNWrongState, "Другое состояние ФН"},
    {FNNoData, "Нет запрошенных данных"},
    {ShiftOpen, "Смена открыта – операция невозможна"},
    {InvalidParameters, "Некорректные параметры в команде"},
    {WrongCommandLength, "Неверная длина команды"},
    {NotSupported, "Команда не поддерживается в данной реализации ККТ"},
    {PaymentsBelowTotal, "Сумма всех типов оплаты меньше итога чека"},
    {NotEnoughCash, "Не хватает наличности в кассе"},
    {NonCashAboveTotal, "Сумма безналичной оплаты больше итога чека"},
    {ReceiptOpen, "Открыт чек – операция невозможна"},
    {CommandBufferOverflow, "Буфер команд переполнен, повторите команду"},
    {ShiftOver24Hours, "Смена превысила 24 часа"},
    {WrongPassword, "Неверный пароль"},
    {PrintingPrevious, "Идет печать предыдущей команды"},
    {TableNotDefined, "Таблица не определена"},
    {WrongOperation, "Некорректная операция"},
    {ShiftClosed, "Смена закрыта – операция невозможна"},
    {NotInSubmode, "Команда не поддерживается в данном подрежиме"},
    {NotInMode, "Команда не поддерживается в данном режиме"},
    {ZeroReceiptTotal, "Нулевой итог чека"},
};

} // namespace

QString description(int32_t code)
{
    const auto *found = std::lower_bound(std::begin(Descriptions), std::end(Descriptions), code,
                                         [](const Description &d, int32_t c) { return d.code < c; });
    if (found != std::end(Descriptions) && found->code == code)
        return QString::fromUtf8(found->text);
    return QStringLiteral("Неизвестная ошибка %1").arg(code);
}

} // namespace ResultCodes
