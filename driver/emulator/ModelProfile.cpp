/*
 * Builds the three emulated register profiles from one capability table. Each row carries its
 * parameter number, its description and its value for the current and the legacy profile, and
 * parametersOf turns the chosen column into a number-keyed map of bool or int values.
 * makeNewLayout starts from the current profile and changes only its identity and three
 * parameters. Each profile is built once, on first use, in a function-local static, and byKey and
 * all hand out references and pointers to those same objects.
 */
#include "ModelProfile.h"

namespace {

// One row of the table; isFlag decides whether parametersOf converts both values with toBool or
// with toInt.
struct Capability
{
    int32_t number;
    const char *description;
    bool isFlag;
    QVariant current;
    QVariant legacy;
};

// The capability table the driver answers for each model: parameter, meaning, value on each profile.
const QList<Capability> &capabilities()
{
    // Parameters 24 and 25 agree with fonts 1 and 2 below: 576 dots / 12 = 48 and 576 / 24 = 24
    // characters on the current profile, and 432 / 12 = 36 and 432 / 24 = 18 on the legacy one.
    // Parameter 55 is 576 / 8 = 72 and 432 / 8 = 54 bytes. Parameter 71 is the one
    // ModelProfile::hasFiscalStorage reads, and it is true only in the current column.
    static const QList<Capability> table = {
        {1, "Датчик контрольной ленты", true, false, true},
        {2, "Оптический датчик контрольной ленты", true, false, true},
        {3, "Рычаг контрольной ленты", true, false, true},
        {4, "Датчик чековой ленты", true, true, true},
        {5, "Оптический датчик чековой ленты", true, true, true},
        {6, "Рычаг чековой ленты", true, true, true},
        {7, "Верхний датчик подкладного документа", true, false, true},
        {8, "Нижний датчик подкладного документа", true, false, true},
        {9, "Датчик крышки", true, true, true},
        {10, "Датчик переполнения ЭКЛЗ", true, false, true},
        {11, "Расчет налогов", true, true, true},
        {12, "Поле расчета налогов", false, 1, 1},
        {13, "Денежный ящик как презентер", true, false, false},
        {14, "Датчик денежного ящика", true, true, true},
        {15, "Датчик бумаги на входе презентера", true, false, false},
        {16, "Датчик бумаги на выходе презентера", true, false, false},
        {17, "Презентер", true, false, false},
        {18, "Команды презентера", true, false, false},
        {19, "Купюроприемник", true, false, false},
        {20, "Подкладной документ", true, false, true},
        {21, "Нефискальный документ", true, true, true},
        {22, "Контрольная лента", true, false, true},
        {23, "Налоговая клавиатура", true, false, true},
        {24, "Ширина шрифта 1", false, 48, 36},
        {25, "Ширина шрифта 2", false, 24, 18},
        {26, "Перестановка байтов линии", true, false, true},
        {27, "Первая линия графики", false, 1, 1},
        {28, "Ядро ККТ (новый порядок таблиц)", true, false, true},
        {29, "Количество цифр ИНН", false, 12, 12},
        {30, "Количество цифр РНМ", false, 10, 10},
        {31, "Режим сторно", false, 0, 0},
        {32, "Идентификатор модели", false, 45, 6},
        {34, "Электронный журнал", true, false, true},
        {35, "Отрезчик", true, true, true},
        {36, "Пароль налогового инспектора по умолчанию", false, 0, 0},
        {37, "Пароль администратора по умолчанию", false, 30, 30},
        {38, "Количество цифр длинного РНМ", false, 16, 16},
        {39, "Количество цифр длинного заводского номера", false, 16, 10},
        {40, "Блокировка по паролю налогового инспектора", true, false, true},
        {41, "Ведущие нули ИНН", true, true, true},
        {42, "Ведущие нули РНМ", true, true, true},
        {44, "Альтернативный протокол", true, false, false},
        {45, "Перенос строк нефискального документа", true, true, true},
        {46, "Перенос строк со шрифтом в нефискальном документе", true, true, false},
        {47, "Перенос строк фискального документа", true, true, true},
        {48, "Перенос строк со шрифтом в фискальном документе", true, true, false},
        {49, "Старший кассир", true, false, false},
        {50, "Результат последней печати", true, true, false},
        {51, "Загрузка графики блоками", true, true, false},
        {52, "Описание ошибок", true, true, false},
        {53, "Максимальная длина команды", false, 255, 255},
        {54, "Флаги печати графики", true, true, false},
        {55, "Максимальная ширина строки", false, 72, 54}, // bytes of a graphics line, as the line pages count
        {57, "СКНО", true, false, true},
        {71, "Фискальный накопитель", true, true, false},
        {72, "Номер таблицы настроек ФН", false, 18, 14},
        {73, "Номер таблицы параметров ОФД", false, 19, 15},
        {75, "Номер таблицы встраиваемой техники", false, 24, 24},
    };
    return table;
}

// Keyed by number, so the map comes out in numeric order whatever the row order. Each value is
// normalised to a bool or an int by isFlag.
QMap<int32_t, ModelParameter> parametersOf(bool legacy)
{
    QMap<int32_t, ModelParameter> parameters;
    for (const Capability &c : capabilities()) {
        const QVariant &value = legacy ? c.legacy : c.current;
        parameters.insert(c.number, {c.isFlag ? QVariant(value.toBool()) : QVariant(value.toInt()),
                                     QString::fromUtf8(c.description)});
    }
    return parameters;
}

ModelProfile makeCurrent()
{
    ModelProfile profile;
    profile.key = QStringLiteral("current");
    profile.title = QStringLiteral("ККТ с ФН (эмулятор)");
    profile.uModel = 45;
    profile.modelIndex = 1;
    profile.uDescription = QStringLiteral("ВЕЛМАР-Ф ЭМУЛЯТОР");
    profile.parameters = parametersOf(false);
    // Font 7 is a proportional font: it has no fixed character width.
    profile.fonts = {{576, 12, 24}, {576, 24, 45}, {576, 12, 20}, {576, 16, 24}, {576, 8, 16}, {576, 10, 20}, {576, 0, 24}};
    return profile;
}

ModelProfile makeLegacy()
{
    ModelProfile profile;
    profile.key = QStringLiteral("legacy");
    profile.title = QStringLiteral("ККТ с ФП и ЭКЛЗ (эмулятор)");
    profile.uModel = 6;
    profile.modelIndex = 2;
    profile.uDescription = QStringLiteral("ВЕЛМАР-К ЭМУЛЯТОР");
    profile.parameters = parametersOf(true);
    // Four fonts, each 432 dots wide; the last has no fixed character width.
    profile.fonts = {{432, 12, 24}, {432, 24, 45}, {432, 12, 20}, {432, 0, 24}};
    return profile;
}

ModelProfile makeNewLayout()
{
    // A copy of the current profile, so uModel stays 45 and the fonts and the fiscal storage flag
    // are inherited; only the fields below differ.
    ModelProfile profile = makeCurrent();
    profile.key = QStringLiteral("newLayout");
    profile.title = QStringLiteral("ККТ с ФН, новый порядок таблиц (эмулятор)");
    profile.modelIndex = 3;
    profile.uDescription = QStringLiteral("ВЕЛМАР-Ф2 ЭМУЛЯТОР");
    constexpr int32_t NewLayoutParameter = 28;
    constexpr int32_t StornoModeParameter = 31;
    constexpr int32_t ModelIdParameter = 32;
    // operator[] would insert a default entry for a missing number. All three numbers are rows of
    // the table, so these lines change only the values and keep the descriptions.
    profile.parameters[NewLayoutParameter].value = true;
    profile.parameters[StornoModeParameter].value = 3; // corrections in place of storno
    profile.parameters[ModelIdParameter].value = 254;  // the model that reports its key update
    return profile;
}

} // namespace

const ModelProfile &ModelProfile::current()
{
    // Built on the first call; the language runs this initialisation once, even with concurrent
    // callers.
    static const ModelProfile profile = makeCurrent();
    return profile;
}

const ModelProfile &ModelProfile::legacy()
{
    static const ModelProfile profile = makeLegacy();
    return profile;
}

const ModelProfile &ModelProfile::newLayout()
{
    static const ModelProfile profile = makeNewLayout();
    return profile;
}

// An unknown or empty key falls back to the current profile, so a setting naming no known profile
// still yields a usable model.
const ModelProfile &ModelProfile::byKey(const QString &key)
{
    for (const ModelProfile *profile : all())
        if (profile->key == key)
            return *profile;
    return current();
}

QList<const ModelProfile *> ModelProfile::all()
{
    // The order here is current, legacy, newLayout, and byKey searches the list in that order.
    return {&current(), &legacy(), &newLayout()};
}
