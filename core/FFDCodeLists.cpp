/*
 * Builds the three FFD code lists as pairs of a code and a text, translating each text under the
 * TfmFNOperation context at the moment of the call. Each function returns a new list and nothing
 * is cached, so a translator installed later takes effect on the next call. Each text begins with
 * its own code, so a list shown as it stands also shows the code to the user.
 */
#include "core/FFDCodeLists.h"

#include <QCoreApplication>

namespace {

// The lists came from the FN operations page, whose translation context their texts keep.
class FFDListTexts final
{
    // Only gives tr() the TfmFNOperation context, so texts already in the catalogue under that
    // context keep matching; the class has no members and no instances.
    Q_DECLARE_TR_FUNCTIONS(TfmFNOperation)
};

} // namespace

// Codes run from 1 to 7 without gaps, and the order here is the order in which a page shows them.
TCodedItems PaymentTypeSigns()
{
    return {
        {1, FFDListTexts::tr("1. Предоплата 100%")},
        {2, FFDListTexts::tr("2. Частичная предоплата")},
        {3, FFDListTexts::tr("3. Аванс")},
        {4, FFDListTexts::tr("4. Полный расчет")},
        {5, FFDListTexts::tr("5. Частичный расчет и кредит")},
        {6, FFDListTexts::tr("6. Передача в кредит")},
        {7, FFDListTexts::tr("7. Оплата кредита")},
    };
}

// Codes jump from 27 to 30, so a code is not an index into this list; look items up by their code.
TCodedItems PaymentItemSigns()
{
    return {
        {1, FFDListTexts::tr("1. Товар")},
        {2, FFDListTexts::tr("2. Подакцизный товар")},
        {3, FFDListTexts::tr("3. Работа")},
        {4, FFDListTexts::tr("4. Услуга")},
        {5, FFDListTexts::tr("5. Ставка азартной игры")},
        {6, FFDListTexts::tr("6. Выигрыш азартной игры")},
        {7, FFDListTexts::tr("7. Лотерейный билет")},
        {8, FFDListTexts::tr("8. Выигрыш лотереи")},
        {9, FFDListTexts::tr("9. Предоставление РИД")},
        {10, FFDListTexts::tr("10. Платеж")},
        {11, FFDListTexts::tr("11. Агентское вознаграждение")},
        {12, FFDListTexts::tr("12. Выплата")},
        {13, FFDListTexts::tr("13. Иной предмет расчета")},
        {14, FFDListTexts::tr("14. Имущественное право")},
        {15, FFDListTexts::tr("15. Внереализационный доход")},
        {16, FFDListTexts::tr("16. Страховые взносы")},
        {17, FFDListTexts::tr("17. Торговый сбор")},
        {18, FFDListTexts::tr("18. Туристический налог")},
        {19, FFDListTexts::tr("19. Залог")},
        {20, FFDListTexts::tr("20. Расход")},
        {21, FFDListTexts::tr("21. Взносы на ОПС ИП")},
        {22, FFDListTexts::tr("22. Взносы на ОПС")},
        {23, FFDListTexts::tr("23. Взносы на ОМС ИП")},
        {24, FFDListTexts::tr("24. Взносы на ОМС")},
        {25, FFDListTexts::tr("25. Взносы на ОСС")},
        {26, FFDListTexts::tr("26. Платеж казино")},
        {27, FFDListTexts::tr("27. Выдача ДС")},
        {30, FFDListTexts::tr("30. АТНМ")},
        {31, FFDListTexts::tr("31. АТМ")},
        {32, FFDListTexts::tr("32. ТНМ")},
        {33, FFDListTexts::tr("33. ТМ")},
    };
}

// Codes are grouped by tens (mass, length, area, volume, energy, time, data), with 0 first and 255
// last; as with the other lists, search by code, not by position.
TCodedItems MeasureUnits()
{
    return {
        {0, FFDListTexts::tr("0. шт. или ед.")},
        {10, FFDListTexts::tr("10. Грамм")},
        {11, FFDListTexts::tr("11. Килограмм")},
        {12, FFDListTexts::tr("12. Тонна")},
        {20, FFDListTexts::tr("20. Сантиметр")},
        {21, FFDListTexts::tr("21. Дециметр")},
        {22, FFDListTexts::tr("22. Метр")},
        {30, FFDListTexts::tr("30. Квадратный сантиметр")},
        {31, FFDListTexts::tr("31. Квадратный дециметр")},
        {32, FFDListTexts::tr("32. Квадратный метр")},
        {40, FFDListTexts::tr("40. Миллилитр")},
        {41, FFDListTexts::tr("41. Литр")},
        {42, FFDListTexts::tr("42. Кубический метр")},
        {50, FFDListTexts::tr("50. Киловатт час")},
        {51, FFDListTexts::tr("51. Гигакалория")},
        {70, FFDListTexts::tr("70. Сутки")},
        {71, FFDListTexts::tr("71. Час")},
        {72, FFDListTexts::tr("72. Минута")},
        {73, FFDListTexts::tr("73. Секунда")},
        {80, FFDListTexts::tr("80. Килобайт")},
        {81, FFDListTexts::tr("81. Мегабайт")},
        {82, FFDListTexts::tr("82. Гигабайт")},
        {83, FFDListTexts::tr("83. Терабайт")},
        {255, FFDListTexts::tr("255. Иное")},
    };
}
