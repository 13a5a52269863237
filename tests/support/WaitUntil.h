// Waiting in a test for what a worker or the event loop brings about.
#pragma once

#include <chrono>
#include <functional>

// Runs the event loop until the condition holds; false when it still does not once the timeout has passed.
// The timeout only bounds a failing test, so it is generous enough for a loaded machine.
bool WaitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout = std::chrono::seconds(20));
