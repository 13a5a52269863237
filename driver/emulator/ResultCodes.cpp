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
    {NoConnection, "Нет связи"},
    {Ok, "Ошибок нет"},
    {InvalidParameters, "Некорректные параметры в команде"},
    {NotSupported, "Команда не поддерживается в данной реализации ККТ"},
    {CommandBufferOverflow, "Буфер команд переполнен, повторите команду"},
    {WrongPassword, "Неверный пароль"},
    {PrintingPrevious, "Идет печать предыдущей команды"},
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
