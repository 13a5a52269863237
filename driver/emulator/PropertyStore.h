#pragma once

#include "driver/ZelfaValue.h"

#include <QVariant>

#include <vector>

// The value of every catalogue property held by the emulated register, each of its catalogue type.
class PropertyStore final
{
public:
    PropertyStore();

    const QVariant &value(ZelfaProperty property) const { return FValues[static_cast<std::size_t>(property)]; }
    // The caller has checked the type (ZelfaValue::matches).
    void setValue(ZelfaProperty property, const QVariant &value)
    {
        FValues[static_cast<std::size_t>(property)] = value;
        FStamps[static_cast<std::size_t>(property)] = ++FLastStamp;
    }
    // Which of two properties was written last (the register takes a table value from the newer one).
    bool writtenAfter(ZelfaProperty property, ZelfaProperty other) const
    {
        return FStamps[static_cast<std::size_t>(property)] > FStamps[static_cast<std::size_t>(other)];
    }

    template <ZelfaProperty P>
    ZelfaCpp<propertyType(P)> get() const
    {
        if constexpr (propertyType(P) == ZelfaType::OleVariant)
            return value(P);
        else
            return value(P).template value<ZelfaCpp<propertyType(P)>>();
    }

    template <ZelfaProperty P>
    void set(const ZelfaCpp<propertyType(P)> &newValue)
    {
        setValue(P, ZelfaValue::toVariant(newValue));
    }

private:
    std::vector<QVariant> FValues;
    std::vector<uint64_t> FStamps;
    uint64_t FLastStamp = 0;
};
