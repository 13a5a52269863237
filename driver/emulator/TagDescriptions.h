#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// A tag the register can describe: its type code in the register's numbering (0 byte, 1 uint16, 2 uint32,
// 3 VLN, 4 FVLN, 5 bit field, 6 UnixTime, 7 string, 8 STLV, 9 byte array), maximum length and name.
struct TagDescription
{
    uint16_t number;
    int type;
    int length;
    QString description;
};

std::optional<TagDescription> describeTag(int number);
// Calls visit(number, type) for each tag describeTag knows.
void forEachDescribedTag(const std::function<void(uint16_t number, int type)> &visit);
