/*
 * Builds the port and rate combo rows that the connection pages share, and converts between a
 * box's selection and the driver's numbers. Port rows carry port numbers as item data. Rate rows
 * carry none, so a rate box's index is itself the value the driver gets.
 */
#include "pages/connection/ConnectionFields.h"

#include "core/connection/ConnectionLists.h"

namespace ConnectionFields {

TFieldRow ComPortRow(TComboId id, const QString &caption, const char *hint)
{
    return {.name = id, .caption = caption, .hint = hint, .value = 0,
            .items = ConnectionLists::ComPortNames(), .itemData = ConnectionLists::ComPortNumbers()};
}

TFieldRow BaudRateRow(TComboId id, const QString &caption, const char *hint)
{
    return {.name = id, .caption = caption, .hint = hint, .value = 0,
            .items = ConnectionLists::BaudRateNames()};
}

int32_t ComNumber(const TPageControls &controls, TComboId id)
{
    // The number comes from the index, not the item data: index 0 gives port 1, and index 4 gives
    // port 5.
    return controls.index(id) + 1;
}

void SelectComNumber(const TPageControls &controls, TComboId id, int32_t comNumber)
{
    controls.setIndex(id, ConnectionLists::ComPortIndex(comNumber));
}

void SelectBaudRate(const TPageControls &controls, TComboId id, int32_t baudRate)
{
    controls.setIndex(id, ConnectionLists::BaudRateIndex(baudRate));
}

} // namespace ConnectionFields
