/*
 * Builds the program's version from ProgramVersion's compiled-in numbers and formats it as four
 * dotted fields; GetModuleVersion and GetFileVersionInfoStr return the same text.
 */
#include "VersionInfo.h"

#include "ProgramVersion.h"

#include <QCoreApplication>

TFileVersionInfo GetFileVersionInfo()
{
    return {ProgramVersion::Major, ProgramVersion::Minor, ProgramVersion::Release, ProgramVersion::Build};
}

QString FileVersionText(const TFileVersionInfo &info)
{
    return QStringLiteral("%1.%2.%3.%4").arg(info.MajorVersion).arg(info.MinorVersion).arg(info.Release).arg(info.Build);
}

QString GetFileVersionInfoStr()
{
    return FileVersionText(GetFileVersionInfo());
}

QString GetModuleVersion()
{
    return GetFileVersionInfoStr();
}

QString GetModFileName()
{
    return QCoreApplication::applicationFilePath();
}
