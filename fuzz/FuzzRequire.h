#pragma once

#include <cstdlib>

// A property every input must keep: a breach aborts, and the fuzzer reports the input that caused it.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}
