#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// What a long loop on the user-interface thread asks its page between driver calls.
struct TLoopEvents
{
    // Lets the window handle pending input, so that "Прервать" can be pressed.
    std::function<void()> processEvents;
    // True once "Прервать" was pressed.
    std::function<bool()> stopRequested;
};

QString UserAbortText();
QString ErrorAbortText(int32_t resultCode, const QString &description);
// Ends a loop with an abort whose message becomes the report's last line.
[[noreturn]] void AbortWith(const QString &message);
