/*
 * Maps each catalogue type to the Qt meta type its values travel as, and to the value a property
 * of that type starts with. matches compares a value's meta type with the first, so an OleVariant
 * property, whose meta type is invalid, accepts any value.
 */
#include "ZelfaValue.h"

namespace ZelfaValue {

QMetaType metaType(ZelfaType type)
{
    switch (type) {
    case ZelfaType::Integer:
    case ZelfaType::TOleEnum: return QMetaType::fromType<int32_t>();
    case ZelfaType::WideString: return QMetaType::fromType<QString>();
    case ZelfaType::WordBool: return QMetaType::fromType<bool>();
    case ZelfaType::Currency: return QMetaType::fromType<Currency>();
    case ZelfaType::TDateTime: return QMetaType::fromType<TDateTime>();
    case ZelfaType::Double: return QMetaType::fromType<double>();
    case ZelfaType::OleVariant: return {};
    }
    return {};
}

bool matches(ZelfaType type, const QVariant &value)
{
    return type == ZelfaType::OleVariant || value.metaType() == metaType(type);
}

QVariant defaultValue(ZelfaType type)
{
    switch (type) {
    case ZelfaType::Integer:
    case ZelfaType::TOleEnum: return QVariant::fromValue(int32_t(0));
    case ZelfaType::WideString: return QVariant::fromValue(QString());
    case ZelfaType::WordBool: return QVariant::fromValue(false);
    case ZelfaType::Currency: return QVariant::fromValue(Currency());
    case ZelfaType::TDateTime: return QVariant::fromValue(TDateTime());
    case ZelfaType::Double: return QVariant::fromValue(0.0);
    // OleVariant accepts anything, yet its property starts as a 32-bit zero rather than an invalid
    // variant.
    case ZelfaType::OleVariant: return QVariant::fromValue(int32_t(0));
    }
    return {};
}

} // namespace ZelfaValue
