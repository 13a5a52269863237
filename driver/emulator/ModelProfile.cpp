#include "ModelProfile.h"

namespace {

ModelParameter flag(bool value, const char *description)
{
    return {QVariant(value), QString::fromUtf8(description)};
}

ModelParameter number(int32_t value, const char *description)
{
    return {QVariant(value), QString::fromUtf8(description)};
}

ModelProfile makeCurrent()
{
    ModelProfile profile;
    profile.key = QStringLiteral("current");
    profile.title = QStringLiteral("ККТ с ФН (эмулятор)");
    profile.uModel = 45;
    profile.uDescription = QStringLiteral("ВЕЛМАР-Ф ЭМУЛЯТОР");
    profile.parameters = {
        {4, flag(true, "Датчик чековой ленты")},
        {20, flag(false, "Подкладной документ")},
        {21, flag(true, "Нефискальный документ")},
        {22, flag(false, "Контрольная лента")},
        {32, number(45, "Идентификатор модели")},
        {35, flag(true, "Отрезчик")},
        {72, number(18, "Номер таблицы настроек ФН")},
        {73, number(19, "Номер таблицы параметров ОФД")},
    };
    return profile;
}

ModelProfile makeLegacy()
{
    ModelProfile profile;
    profile.key = QStringLiteral("legacy");
    profile.title = QStringLiteral("ККТ с ФП и ЭКЛЗ (эмулятор)");
    profile.uModel = 6;
    profile.uDescription = QStringLiteral("ВЕЛМАР-К ЭМУЛЯТОР");
    profile.parameters = {
        {4, flag(true, "Датчик чековой ленты")},
        {10, flag(true, "Датчик переполнения ЭКЛЗ")},
        {20, flag(true, "Подкладной документ")},
        {21, flag(true, "Нефискальный документ")},
        {22, flag(true, "Контрольная лента")},
        {32, number(6, "Идентификатор модели")},
        {35, flag(true, "Отрезчик")},
        {72, number(14, "Номер таблицы настроек ФН")},
        {73, number(15, "Номер таблицы параметров ОФД")},
    };
    return profile;
}

} // namespace

const ModelProfile &ModelProfile::current()
{
    static const ModelProfile profile = makeCurrent();
    return profile;
}

const ModelProfile &ModelProfile::legacy()
{
    static const ModelProfile profile = makeLegacy();
    return profile;
}

const ModelProfile &ModelProfile::byKey(const QString &key)
{
    return key == legacy().key ? legacy() : current();
}

QList<const ModelProfile *> ModelProfile::all()
{
    return {&current(), &legacy()};
}
