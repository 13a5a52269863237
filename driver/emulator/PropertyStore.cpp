/*
 * Fills one default value per catalogue property, in catalogue order, each with write stamp zero.
 */
#include "PropertyStore.h"

PropertyStore::PropertyStore()
{
    const auto properties = ZelfaCatalogue::properties();
    FValues.reserve(properties.size());
    for (const auto &property : properties)
        FValues.push_back(ZelfaValue::defaultValue(property.type));
    FStamps.assign(FValues.size(), 0);
}
