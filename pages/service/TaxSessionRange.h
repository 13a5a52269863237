#pragma once

#include "toolkit/PageBuilder.h"

#include <limits>

class TDriver;

// The tax inspector pages' number fields take any int, either sign.
constexpr int NoLimit = std::numeric_limits<int>::max();

// The range fields both tax inspector pages have: the shifts and their dates.
struct TSessionRangeControls
{
    static constexpr TSpinId seFirstSessionNumber{"seFirstSessionNumber"};
    static constexpr TSpinId seLastSessionNumber{"seLastSessionNumber"};
    static constexpr TDateId dtpFirstSessionDate{"dtpFirstSessionDate"};
    static constexpr TDateId dtpLastSessionDate{"dtpLastSessionDate"};
};

// The range of shifts and their dates the register answered, into the page's range fields.
void ShowSessionRange(TPageControls &controls, TDriver &d);
