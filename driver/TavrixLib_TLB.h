#pragma once

#include "driver/IZelfa50.h"
#include "driver/ZelfaValue.h"

#include <QVariant>

#include <atomic>
#include <memory>


// Typed binding of the driver control: a getter for every property, a setter for every read/write one,
// and one method per operation returning the driver's result code. Nothing is cached: every read asks
// the control. Dispatch ids that the driver does not fix are looked up by name once per binding.
class TZelfa
{
public:
    // Creates the configured control (ZelfaFactory); throws Exception when it cannot be created.
    TZelfa();
    explicit TZelfa(std::shared_ptr<IZelfa50> control);
    virtual ~TZelfa();
    TZelfa(const TZelfa &) = delete;
    TZelfa &operator=(const TZelfa &) = delete;

    IZelfa50 &ControlInterface() const { return *FIntf; }
    std::shared_ptr<IZelfa50> sharedControl() const { return FIntf; }

    // Untyped access for code that walks the catalogue.
    QVariant getProperty(ZelfaProperty property);
    void putProperty(ZelfaProperty property, const QVariant &value);
    int32_t call(ZelfaOperation operation);
    DispId dispId(ZelfaProperty property);

#define ZELFA_DECLARE_ReadWrite(name, type)                                                                  \
    ZelfaCpp<ZelfaType::type> get_##name();                                                                  \
    void put_##name(const ZelfaCpp<ZelfaType::type> &value);
#define ZELFA_DECLARE_ReadOnly(name, type) ZelfaCpp<ZelfaType::type> get_##name();
#define ZELFA_PROPERTY(name, type, access, dispid) ZELFA_DECLARE_##access(name, type)
#define ZELFA_OPERATION(name, use) int32_t name();
#define ZELFA_ARGUMENT_OPERATION(name, type) void name(const ZelfaCpp<ZelfaType::type> &value);
#define ZELFA_TEXT_OPERATION(name) QString name();
#include "driver/ZelfaCatalogue.def"
#undef ZELFA_PROPERTY
#undef ZELFA_OPERATION
#undef ZELFA_ARGUMENT_OPERATION
#undef ZELFA_TEXT_OPERATION
#undef ZELFA_DECLARE_ReadWrite
#undef ZELFA_DECLARE_ReadOnly

private:
    DispId operationId(ZelfaOperation operation);
    DispId argumentOperationId(ZelfaArgumentOperation operation);

    std::shared_ptr<IZelfa50> FIntf;
    std::unique_ptr<std::atomic<DispId>[]> FPropertyIds;
    std::unique_ptr<std::atomic<DispId>[]> FOperationIds;
    std::unique_ptr<std::atomic<DispId>[]> FArgumentOperationIds;
};
