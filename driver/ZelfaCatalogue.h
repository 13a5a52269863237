#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

using DispId = int32_t;

// The eight value types of the driver's properties.
enum class ZelfaType { Integer, WideString, WordBool, Currency, TDateTime, TOleEnum, Double, OleVariant };

enum class ZelfaAccess { ReadWrite, ReadOnly };

enum class ZelfaUse { Called, Offered };

// Every driver property, in catalogue order.
enum class ZelfaProperty : int {
#define ZELFA_PROPERTY(name, type, access, dispid) name,
#include "driver/ZelfaCatalogue.def"
#undef ZELFA_PROPERTY
};

// Every operation without arguments, in catalogue order.
enum class ZelfaOperation : int {
#define ZELFA_OPERATION(name, use) name,
#include "driver/ZelfaCatalogue.def"
#undef ZELFA_OPERATION
};

// The operations with an argument or a text result.
enum class ZelfaArgumentOperation : int {
#define ZELFA_ARGUMENT_OPERATION(name, type) name,
#define ZELFA_TEXT_OPERATION(name) name,
#include "driver/ZelfaCatalogue.def"
#undef ZELFA_ARGUMENT_OPERATION
#undef ZELFA_TEXT_OPERATION
};

struct ZelfaPropertyInfo
{
    const char *name;
    ZelfaType type;
    ZelfaAccess access;
    DispId fixedDispId; // 0: the control assigns one, looked up by name
};

struct ZelfaOperationInfo
{
    const char *name;
    ZelfaUse use;
};

struct ZelfaArgumentOperationInfo
{
    const char *name;
    bool returnsText;     // GetPortNames
    ZelfaType argumentType; // meaningless when returnsText
};

// The property table, usable at compile time.
inline constexpr ZelfaPropertyInfo ZelfaPropertyTable[] = {
#define ZELFA_PROPERTY(name, type, access, dispid) {#name, ZelfaType::type, ZelfaAccess::access, dispid},
#include "driver/ZelfaCatalogue.def"
#undef ZELFA_PROPERTY
};

constexpr ZelfaType propertyType(ZelfaProperty property)
{
    return ZelfaPropertyTable[static_cast<int>(property)].type;
}

namespace ZelfaCatalogue {
std::span<const ZelfaPropertyInfo> properties();
std::span<const ZelfaOperationInfo> operations();
std::span<const ZelfaArgumentOperationInfo> argumentOperations();

const ZelfaPropertyInfo &info(ZelfaProperty property);
const ZelfaOperationInfo &info(ZelfaOperation operation);
// Catalogue index of a name; -1 when there is none.
int propertyIndex(QStringView name);
int operationIndex(QStringView name);
int argumentOperationIndex(QStringView name);

QString typeName(ZelfaType type);
}
