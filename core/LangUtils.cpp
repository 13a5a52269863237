/*
 * Stores and reads the interface language in locale.ini of the user folder, and loads the
 * translators that follow from it. GetLanguage keeps the first answer of readLanguage in a
 * function-local static; an empty value means it has not been read yet, and resetLanguageCache
 * empties it again for tests. When the file is absent, readLanguage and InterfaceLocaleName both
 * fall back to the environment, through environmentLocaleName.
 */
#include "LangUtils.h"

#include "core/DriverTypes.h"
#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

const QString LangKey = QStringLiteral("Locale/Lang");

QString &cachedLanguage()
{
    static QString language;
    return language;
}

// LANG without its encoding, else the system locale, as "en_US".
QString environmentLocaleName()
{
    const QString language = qEnvironmentVariable("LANG").section(QLatin1Char('.'), 0, 0);
    return language.isEmpty() ? QLocale::system().name() : language;
}

QString readLanguage()
{
    const QString fileName = GetLanguageParamsFileName();
    // Without a choice the environment decides, and English is the one catalogue besides the Russian sources.
    if (!QFileInfo::exists(fileName))
        return QLocale(environmentLocaleName()).language() == QLocale::English ? QStringLiteral("EN")
                                                                               : QStringLiteral("RU");
    const QSettings file(fileName, QSettings::IniFormat);
    const QString value = file.value(LangKey, QStringLiteral("RU")).toString();
    // Any stored value other than exactly "EN" reads as "RU", including "en" and a missing key.
    return value == QLatin1String("EN") ? value : QStringLiteral("RU");
}

} // namespace

QString GetLanguageParamsFileName()
{
    return GetUserVelmarPath() + QStringLiteral("/locale.ini");
}

QString GetLanguage()
{
    QString &language = cachedLanguage();
    if (language.isEmpty())
        language = readLanguage();
    return language;
}

void SetLanguage(const QString &lang)
{
    QSettings file(GetLanguageParamsFileName(), QSettings::IniFormat);
    file.setValue(LangKey, lang);
    file.sync();
    // sync() writes the file at once, so a failure can be reported here and not only when the
    // settings object is destroyed.
    if (file.status() != QSettings::NoError)
        throw Exception(QCoreApplication::translate("TavrixRes",
                                                    "Не удалось записать файл \"%1\"")
                            .arg(file.fileName()));
}

QString InterfaceLocaleName()
{
    if (QFileInfo::exists(GetLanguageParamsFileName()))
        return GetLanguage() == QLatin1String("EN") ? QStringLiteral("en") : QStringLiteral("ru");
    return environmentLocaleName();
}

QString GetRes(const char *sourceText)
{
    return QCoreApplication::translate("TavrixRes", sourceText);
}

namespace LangUtils {
void resetLanguageCache()
{
    cachedLanguage().clear();
}
}

bool LoadInterfaceTranslation(QTranslator &translator)
{
    // QTranslator tries "TavrixTst_en_US" and then "TavrixTst_en"; the compiled-in catalogues are in ":/i18n".
    return translator.load(QStringLiteral("TavrixTst_") + InterfaceLocaleName(), QStringLiteral(":/i18n"));
}

bool InstallQtRussianTranslation(QTranslator &translator)
{
    // Looks for qtbase_ru in Qt's translations folder; the translator is installed only when that
    // load succeeds.
    if (!translator.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
