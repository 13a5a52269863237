#pragma once

#include <QString>

#include <cstdint>

struct TFileVersionInfo
{
    uint16_t MajorVersion = 0;
    uint16_t MinorVersion = 0;
    uint16_t Release = 0;
    uint16_t Build = 0;
};

// The program's version, compiled in from the project version.
TFileVersionInfo GetFileVersionInfo();
// "%d.%d.%d.%d", for example "6.18.0.20".
QString GetFileVersionInfoStr();
QString FileVersionText(const TFileVersionInfo &info);
QString GetModuleVersion();
// The full path of the running program file.
QString GetModFileName();
