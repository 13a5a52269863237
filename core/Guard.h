#pragma once

#include <QString>

#include <functional>
#include <optional>

// How a handler body ended when it did not end normally.
struct TFailure
{
    // The silent abort: nothing is shown.
    bool aborted = false;
    // The text shown to the user otherwise.
    QString message;
};

// Runs the body and catches whatever it throws; nullopt when it ended normally.
std::optional<TFailure> RunCatching(const std::function<void()> &body) noexcept;
