#pragma once

#include "driver/Exceptions.h"

#include <utility>

// Reading a value that was never set.
class EOptionalEmpty final : public Exception
{
public:
    EOptionalEmpty();
};

// A value that a reply may leave out: empty until set.
template <class T>
struct TOptional
{
    T Value{};
    bool HasValue = false;

    void SetValue(T value)
    {
        Value = std::move(value);
        HasValue = true;
    }
    const T &GetValue() const
    {
        if (!HasValue)
            throw EOptionalEmpty();
        return Value;
    }
    void SetEmpty() { HasValue = false; }
};
