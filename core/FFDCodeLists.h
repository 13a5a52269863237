#pragma once

#include "core/CodedItem.h"

// The FFD code lists that several pages offer, each in list order.

// The payment method sign (tag 1214), codes 1 to 7.
TCodedItems PaymentTypeSigns();
// The payment item sign (tag 1212); codes 28 and 29 do not exist.
TCodedItems PaymentItemSigns();
// The FFD 1.2 measure of quantity (tag 2108).
TCodedItems MeasureUnits();
