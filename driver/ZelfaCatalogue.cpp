/*
 * Builds the catalogue's tables of operations and argument operations by expanding
 * ZelfaCatalogue.def, exposes them and the header's property table as spans, and answers
 * name-to-index lookups. Each name index is a hash built on the first call of its lookup function.
 * The static local initialisation makes that first build thread-safe, and the tables never change
 * afterwards.
 */
#include "ZelfaCatalogue.h"

#include <QHash>

namespace {

constexpr const auto &Properties = ZelfaPropertyTable;

// The order follows the definition file, which is what lets ZelfaOperation values index this
// array.
constexpr ZelfaOperationInfo Operations[] = {
#define ZELFA_OPERATION(name, use) {#name, ZelfaUse::use},
#include "driver/ZelfaCatalogue.def"
#undef ZELFA_OPERATION
};

constexpr ZelfaArgumentOperationInfo ArgumentOperations[] = {
#define ZELFA_ARGUMENT_OPERATION(name, type) {#name, false, ZelfaType::type},
#define ZELFA_TEXT_OPERATION(name) {#name, true, ZelfaType::WideString},
#include "driver/ZelfaCatalogue.def"
#undef ZELFA_ARGUMENT_OPERATION
#undef ZELFA_TEXT_OPERATION
};

template <typename Info, std::size_t N>
QHash<QString, int> indexByName(const Info (&items)[N])
{
    QHash<QString, int> index;
    index.reserve(static_cast<qsizetype>(N));
    for (std::size_t i = 0; i < N; ++i)
        index.insert(QString::fromLatin1(items[i].name), static_cast<int>(i));
    return index;
}

} // namespace

namespace ZelfaCatalogue {

std::span<const ZelfaPropertyInfo> properties() { return Properties; }
std::span<const ZelfaOperationInfo> operations() { return Operations; }
std::span<const ZelfaArgumentOperationInfo> argumentOperations() { return ArgumentOperations; }

// There is no bounds check, so the enum value must come from the catalogue.
const ZelfaPropertyInfo &info(ZelfaProperty property) { return Properties[static_cast<int>(property)]; }
const ZelfaOperationInfo &info(ZelfaOperation operation) { return Operations[static_cast<int>(operation)]; }

int propertyIndex(QStringView name)
{
    static const QHash<QString, int> index = indexByName(Properties);
    // The view is copied into a QString to query the QString-keyed hash; an unknown name gives -1.
    return index.value(name.toString(), -1);
}

int operationIndex(QStringView name)
{
    static const QHash<QString, int> index = indexByName(Operations);
    return index.value(name.toString(), -1);
}

int argumentOperationIndex(QStringView name)
{
    static const QHash<QString, int> index = indexByName(ArgumentOperations);
    return index.value(name.toString(), -1);
}

QString typeName(ZelfaType type)
{
    switch (type) {
    case ZelfaType::Integer: return QStringLiteral("Integer");
    case ZelfaType::WideString: return QStringLiteral("WideString");
    case ZelfaType::WordBool: return QStringLiteral("WordBool");
    case ZelfaType::Currency: return QStringLiteral("Currency");
    case ZelfaType::TDateTime: return QStringLiteral("TDateTime");
    case ZelfaType::TOleEnum: return QStringLiteral("TOleEnum");
    case ZelfaType::Double: return QStringLiteral("Double");
    case ZelfaType::OleVariant: return QStringLiteral("OleVariant");
    }
    // Reached only for a value outside the enum, and it gives an empty string.
    return {};
}

} // namespace ZelfaCatalogue
