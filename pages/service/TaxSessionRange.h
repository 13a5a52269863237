#pragma once

#include <limits>

class TDriver;
class TPageControls;

// The tax inspector pages' number fields take any int, either sign.
constexpr int NoLimit = std::numeric_limits<int>::max();

// The range of shifts and their dates the register answered, into the tax inspector pages' range fields
// (seFirstSessionNumber, seLastSessionNumber, dtpFirstSessionDate, dtpLastSessionDate).
void ShowSessionRange(TPageControls &controls, TDriver &d);
