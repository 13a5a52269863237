#include "pages/service/TaxSessionRange.h"

#include "driver/TDateTime.h"
#include "driver/untDriver.h"
#include "toolkit/PageBuilder.h"

void ShowSessionRange(TPageControls &controls, TDriver &d)
{
    controls.setNumber("seFirstSessionNumber", d.get_FirstSessionNumber());
    controls.setNumber("seLastSessionNumber", d.get_LastSessionNumber());
    controls.setDate("dtpFirstSessionDate", d.get_FirstSessionDate().date());
    controls.setDate("dtpLastSessionDate", d.get_LastSessionDate().date());
}
