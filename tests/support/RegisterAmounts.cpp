/*
 * Converts roubles and kopecks to scaled Currency, and reads a register by setting its number and
 * then querying it through the driver.
 */
#include "tests/support/RegisterAmounts.h"

#include "driver/TavrixLib_TLB.h"

#include <gtest/gtest.h>

Currency rub(int64_t units, int64_t kopecks)
{
    // Currency is scaled by 10000, so rub(65, 15) gives 650000 + 1500 = 651500.
    return Currency::fromScaled(units * 10000 + kopecks * 100);
}

Currency cashRegister(TZelfa &driver, int32_t number)
{
    driver.put_RegisterNumber(number);
    EXPECT_EQ(driver.GetCashReg(), 0);
    return driver.get_ContentsOfCashRegister();
}

int32_t operationRegister(TZelfa &driver, int32_t number)
{
    driver.put_RegisterNumber(number);
    EXPECT_EQ(driver.GetOperationReg(), 0) << number << ": " << driver.get_ResultCodeDescription().toStdString();
    return driver.get_ContentsOfOperationRegister();
}
