/*
 * Implements the typed binding of the driver control: each generated getter, setter and operation
 * turns a catalogue enum into a dispatch id and forwards to IZelfa50. Ids are held in three arrays
 * of atomics sized from the catalogue, one array per kind. Property slots start from the
 * catalogue's fixed id, and any slot still 0 is resolved by GetIDOfName on first use and then
 * stored. Getters require the returned QVariant's type to be exactly the catalogue's C++ type and
 * throw EDispatchError otherwise. The method bodies come from expanding ZelfaCatalogue.def with
 * local macros, which are undefined afterwards.
 */
#include "TavrixLib_TLB.h"

#include "driver/Exceptions.h"
#include "driver/ZelfaFactory.h"

namespace {

// 0 marks an unfilled slot; it equals fixedDispId 0, so properties without a fixed id also start
// unresolved.
constexpr DispId Unresolved = 0;

template <typename T>
T fromVariant(const QVariant &value, const char *propertyName)
{
    // When the C++ type is QVariant itself, the value is passed through without a type check.
    if constexpr (std::is_same_v<T, QVariant>) {
        return value;
    } else {
        // An exact metatype match is required and nothing is converted: an int returned where a
        // double is expected throws.
        if (value.metaType() != QMetaType::fromType<T>())
            throw EDispatchError(DispatchResult::TypeMismatch,
                                 QStringLiteral("Type mismatch reading %1").arg(QLatin1String(propertyName)));
        return value.value<T>();
    }
}

std::unique_ptr<std::atomic<DispId>[]> makeIdCache(std::size_t count)
{
    auto ids = std::make_unique<std::atomic<DispId>[]>(count);
    for (std::size_t i = 0; i < count; ++i)
        ids[i].store(Unresolved, std::memory_order_relaxed);
    return ids;
}

DispId resolve(std::atomic<DispId> &slot, IZelfa50 &control, const char *name)
{
    // Two threads may both find 0 and both look the name up; the later store wins and the cost is
    // only a second lookup. If the control itself answers 0, the slot stays unresolved and the
    // name is looked up again on every call.
    DispId id = slot.load(std::memory_order_acquire);
    if (id == Unresolved) {
        id = control.GetIDOfName(QString::fromLatin1(name));
        slot.store(id, std::memory_order_release);
    }
    return id;
}

} // namespace

TZelfa::TZelfa()
    : TZelfa(ZelfaFactory::createControl())
{
}

TZelfa::TZelfa(std::shared_ptr<IZelfa50> control)
    : FIntf(std::move(control)),
      FPropertyIds(makeIdCache(ZelfaCatalogue::properties().size())),
      FOperationIds(makeIdCache(ZelfaCatalogue::operations().size())),
      FArgumentOperationIds(makeIdCache(ZelfaCatalogue::argumentOperations().size()))
{
    // The id arrays are already built when this check runs; nothing has used FIntf yet.
    if (!FIntf)
        throw Exception(QStringLiteral("No driver control"));
    const auto properties = ZelfaCatalogue::properties();
    // Copies the catalogue's fixed ids in; a fixed id of 0 leaves the slot unresolved for lookup
    // by name.
    for (std::size_t i = 0; i < properties.size(); ++i)
        FPropertyIds[i].store(properties[i].fixedDispId, std::memory_order_relaxed);
}

TZelfa::~TZelfa() = default;

DispId TZelfa::dispId(ZelfaProperty property)
{
    // The enum value is the catalogue index, because both are generated from the same definition
    // file in the same order.
    const auto index = static_cast<std::size_t>(property);
    return resolve(FPropertyIds[index], *FIntf, ZelfaCatalogue::properties()[index].name);
}

DispId TZelfa::operationId(ZelfaOperation operation)
{
    const auto index = static_cast<std::size_t>(operation);
    return resolve(FOperationIds[index], *FIntf, ZelfaCatalogue::operations()[index].name);
}

DispId TZelfa::argumentOperationId(ZelfaArgumentOperation operation)
{
    const auto index = static_cast<std::size_t>(operation);
    return resolve(FArgumentOperationIds[index], *FIntf, ZelfaCatalogue::argumentOperations()[index].name);
}

QVariant TZelfa::getProperty(ZelfaProperty property)
{
    return FIntf->GetProperty(dispId(property));
}

void TZelfa::putProperty(ZelfaProperty property, const QVariant &value)
{
    FIntf->PutProperty(dispId(property), value);
}

int32_t TZelfa::call(ZelfaOperation operation)
{
    return FIntf->Invoke(operationId(operation));
}

// Each getter reads through getProperty and checks the value against the property's catalogue
// type; the stringised name is used only in the error text.
#define ZELFA_DEFINE_GET(name, type)                                                                         \
    ZelfaCpp<ZelfaType::type> TZelfa::get_##name()                                                           \
    {                                                                                                        \
        return fromVariant<ZelfaCpp<ZelfaType::type>>(getProperty(ZelfaProperty::name), #name);              \
    }
#define ZELFA_DEFINE_ReadWrite(name, type)                                                                   \
    ZELFA_DEFINE_GET(name, type)                                                                             \
    void TZelfa::put_##name(const ZelfaCpp<ZelfaType::type> &value)                                          \
    {                                                                                                        \
        putProperty(ZelfaProperty::name, ZelfaValue::toVariant(value));                                                  \
    }
#define ZELFA_DEFINE_ReadOnly(name, type) ZELFA_DEFINE_GET(name, type)
// Dispatches on the access token, so ReadOnly properties get a getter and no setter.
#define ZELFA_PROPERTY(name, type, access, dispid) ZELFA_DEFINE_##access(name, type)
// The use column does not change the generated method.
#define ZELFA_OPERATION(name, use)                                                                           \
    int32_t TZelfa::name() { return call(ZelfaOperation::name); }
#define ZELFA_ARGUMENT_OPERATION(name, type)                                                                 \
    void TZelfa::name(const ZelfaCpp<ZelfaType::type> &value)                                                \
    {                                                                                                        \
        FIntf->InvokeWithArgument(argumentOperationId(ZelfaArgumentOperation::name), ZelfaValue::toVariant(value));      \
    }
// Text operations are invoked with an empty QVariant as argument and must return a QString, or
// EDispatchError is thrown.
#define ZELFA_TEXT_OPERATION(name)                                                                           \
    QString TZelfa::name()                                                                                   \
    {                                                                                                        \
        return fromVariant<QString>(                                                                         \
            FIntf->InvokeWithArgument(argumentOperationId(ZelfaArgumentOperation::name), {}), #name);        \
    }
#include "driver/ZelfaCatalogue.def"
// The expansions end here: another source of the same unity batch expands the catalogue its own way.
#undef ZELFA_DEFINE_GET
#undef ZELFA_DEFINE_ReadWrite
#undef ZELFA_DEFINE_ReadOnly
#undef ZELFA_PROPERTY
#undef ZELFA_OPERATION
#undef ZELFA_ARGUMENT_OPERATION
#undef ZELFA_TEXT_OPERATION
