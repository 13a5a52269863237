/*
 * Builds the translated list of measures of quantity for a selection list and reads the numeric
 * code back from a chosen entry. Each entry keeps its "code. name" form through translation, so
 * MeasureUnitCode can take the code from whichever entry text the list showed.
 */
#include "core/fiscal_storage/MeasureUnits.h"

#include <QCoreApplication>

QStringList MeasureUnitItems()
{
    // QT_TRANSLATE_NOOP only marks these strings for extraction; the loop below translates them
    // under the same "MeasureUnits" context, so the two context strings must stay equal.
    static const char *const items[] = {
        QT_TRANSLATE_NOOP("MeasureUnits", "0. шт. или ед."), QT_TRANSLATE_NOOP("MeasureUnits", "10. Грамм"),
        QT_TRANSLATE_NOOP("MeasureUnits", "11. Килограмм"), QT_TRANSLATE_NOOP("MeasureUnits", "12. Тонна"),
        QT_TRANSLATE_NOOP("MeasureUnits", "20. Сантиметр"), QT_TRANSLATE_NOOP("MeasureUnits", "21. Дециметр"),
        QT_TRANSLATE_NOOP("MeasureUnits", "22. Метр"), QT_TRANSLATE_NOOP("MeasureUnits", "30. Квадратный сантиметр"),
        QT_TRANSLATE_NOOP("MeasureUnits", "31. Квадратный дециметр"), QT_TRANSLATE_NOOP("MeasureUnits", "32. Квадратный метр"),
        QT_TRANSLATE_NOOP("MeasureUnits", "40. Миллилитр"), QT_TRANSLATE_NOOP("MeasureUnits", "41. Литр"),
        QT_TRANSLATE_NOOP("MeasureUnits", "42. Кубический метр"), QT_TRANSLATE_NOOP("MeasureUnits", "50. Киловатт час"),
        QT_TRANSLATE_NOOP("MeasureUnits", "51. Гигакалория"), QT_TRANSLATE_NOOP("MeasureUnits", "70. Сутки"),
        QT_TRANSLATE_NOOP("MeasureUnits", "71. Час"), QT_TRANSLATE_NOOP("MeasureUnits", "72. Минута"),
        QT_TRANSLATE_NOOP("MeasureUnits", "73. Секунда"), QT_TRANSLATE_NOOP("MeasureUnits", "80. Килобайт"),
        QT_TRANSLATE_NOOP("MeasureUnits", "81. Мегабайт"), QT_TRANSLATE_NOOP("MeasureUnits", "82. Гигабайт"),
        QT_TRANSLATE_NOOP("MeasureUnits", "83. Терабайт"), QT_TRANSLATE_NOOP("MeasureUnits", "255. Иное"),
    };
    QStringList result;
    for (const char *item : items)
        result << QCoreApplication::translate("MeasureUnits", item);
    return result;
}

int MeasureUnitCode(const QString &item)
{
    // The code is the text before the first point, so "255. Иное" gives 255. A translation that
    // alters the leading number alters the code. Text with no point or no leading number makes
    // toInt return 0, which is also the code of the first entry.
    return item.section(QLatin1Char('.'), 0, 0).toInt();
}
