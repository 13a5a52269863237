#include "pages/connection/ConnectionFields.h"

#include "core/connection/ConnectionLists.h"

namespace ConnectionFields {

TFieldRow ComPortRow(const char *name, const QString &caption, const char *hint)
{
    return {.name = name, .kind = TFieldKind::Combo, .caption = caption, .hint = hint, .value = 0,
            .items = ConnectionLists::ComPortNames(), .itemData = ConnectionLists::ComPortNumbers()};
}

TFieldRow BaudRateRow(const char *name, const QString &caption, const char *hint)
{
    return {.name = name, .kind = TFieldKind::Combo, .caption = caption, .hint = hint, .value = 0,
            .items = ConnectionLists::BaudRateNames()};
}

int32_t ComNumber(const TPageControls &controls, const char *name)
{
    return controls.index(name) + 1;
}

void SelectComNumber(const TPageControls &controls, const char *name, int32_t comNumber)
{
    controls.setIndex(name, ConnectionLists::ComPortIndex(comNumber));
}

void SelectBaudRate(const TPageControls &controls, const char *name, int32_t baudRate)
{
    controls.setIndex(name, ConnectionLists::BaudRateIndex(baudRate));
}

} // namespace ConnectionFields
