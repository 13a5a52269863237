#pragma once

#include "driver/DeviceTableNumbers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

// A table number that models place differently, and the model parameter that holds its real number.
struct TLogicalTable
{
    int32_t number;
    int32_t modelParameter;
};

// The workbench maps the FN and OFD tables; the wizard maps table 24 as well.
inline constexpr std::array<TLogicalTable, 2> WorkbenchLogicalTables{
    {{DeviceTable::FiscalStorage, TableModelParameter::FiscalStorage}, {DeviceTable::Ofd, TableModelParameter::Ofd}}};
inline constexpr std::array<TLogicalTable, 3> WizardLogicalTables{
    {{DeviceTable::FiscalStorage, TableModelParameter::FiscalStorage}, {DeviceTable::Ofd, TableModelParameter::Ofd},
     {DeviceTable::Automat, TableModelParameter::Automat}}};

// The model's own number for a table: a logical one is read from its model parameter, any other number
// is returned without asking the driver.
int32_t CorrectTableNumber(int32_t table, std::span<const TLogicalTable> logicalTables,
                           const std::function<int32_t(int32_t modelParameter)> &readModelParameter);
