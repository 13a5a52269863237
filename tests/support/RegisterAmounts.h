// Amounts as the tests write them, and a register's contents as a test reads them back.
#pragma once

#include "driver/Currency.h"

#include <cstdint>

class TZelfa;

// An amount in roubles and kopecks: rub(65, 15) is 65.15.
Currency rub(int64_t units, int64_t kopecks = 0);

// The contents of cash register number, read through the driver; the read must succeed.
Currency cashRegister(TZelfa &driver, int32_t number);
// The same for an operation register.
int32_t operationRegister(TZelfa &driver, int32_t number);
