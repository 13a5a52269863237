#pragma once

#include "driver/Currency.h"
#include "driver/TDateTime.h"
#include "driver/ZelfaCatalogue.h"

#include <QVariant>

#include <cstdint>

// The C++ form of each catalogue type, as it travels in a QVariant through the control interface.
template <ZelfaType> struct ZelfaCppType;
template <> struct ZelfaCppType<ZelfaType::Integer> { using type = int32_t; };
template <> struct ZelfaCppType<ZelfaType::WideString> { using type = QString; };
template <> struct ZelfaCppType<ZelfaType::WordBool> { using type = bool; };
template <> struct ZelfaCppType<ZelfaType::Currency> { using type = Currency; };
template <> struct ZelfaCppType<ZelfaType::TDateTime> { using type = TDateTime; };
template <> struct ZelfaCppType<ZelfaType::TOleEnum> { using type = int32_t; };
template <> struct ZelfaCppType<ZelfaType::Double> { using type = double; };
template <> struct ZelfaCppType<ZelfaType::OleVariant> { using type = QVariant; };
template <ZelfaType T> using ZelfaCpp = typename ZelfaCppType<T>::type;

namespace ZelfaValue {

// The meta type a value of the catalogue type travels as; invalid for OleVariant, which takes any.
QMetaType metaType(ZelfaType type);
// True when the value may be stored in a property of that type.
bool matches(ZelfaType type, const QVariant &value);
// The value a property holds before anything is written.
QVariant defaultValue(ZelfaType type);

template <typename T>
QVariant toVariant(const T &value)
{
    if constexpr (std::is_same_v<T, QVariant>)
        return value;
    else
        return QVariant::fromValue(value);
}

} // namespace ZelfaValue
