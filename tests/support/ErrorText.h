#pragma once

#include "driver/Exceptions.h"

#include <QString>

#include <functional>

// The message of the error the work raised; empty when it raised none.
inline QString errorOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const Exception &error) {
        return error.message();
    }
    return {};
}
