#pragma once

#include <QCoreApplication>
#include <QString>

// The language chosen in the language menu, kept in locale.ini of the user folder; the texts follow it from
// the next start.
QString GetLanguageParamsFileName();
// "RU" or "EN": the language the interface shows, the stored choice once there is one, else the
// environment's (see InterfaceLocaleName); read once per run, later calls return the first answer.
QString GetLanguage();
// Writes the language file; the cached answer of GetLanguage is not changed. Throws Exception when the
// file cannot be written.
void SetLanguage(const QString &lang);
// The locale name whose translation the interface loads at start: "en" or "ru" from the language file once
// there is one, else the environment's (LANG without its encoding, else the system locale, as "en_US").
QString InterfaceLocaleName();

class QTranslator;

// Loads the workbench's catalogue for InterfaceLocaleName(); false when there is none (Russian).
bool LoadInterfaceTranslation(QTranslator &translator);

// Loads Qt's own Russian texts (dialog buttons, edit menus) into the translator and installs it; false when
// the system has no such catalogue, and the texts stay English.
bool InstallQtRussianTranslation(QTranslator &translator);

// The program's resource texts: TavrixRes::tr("…") translates a text in place, and GetRes one marked with
// QT_TRANSLATE_NOOP("TavrixRes", ...) where it is looked up later (a table of texts).
class TavrixRes final
{
    Q_DECLARE_TR_FUNCTIONS(TavrixRes)
};
QString GetRes(const char *sourceText);

namespace LangUtils {
inline constexpr const char *ResourceContext = "TavrixRes";
// For tests: forget the cached language.
void resetLanguageCache();
}
