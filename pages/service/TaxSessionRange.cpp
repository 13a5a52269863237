/*
 * Copies the shift range the driver holds after a query into the four range fields; only the date
 * part of the two session dates is shown.
 */
#include "pages/service/TaxSessionRange.h"

#include "driver/TDateTime.h"
#include "driver/untDriver.h"
#include "toolkit/PageBuilder.h"

void ShowSessionRange(TPageControls &controls, TDriver &d)
{
    using Ids = TSessionRangeControls;
    controls.setNumber(Ids::seFirstSessionNumber, d.get_FirstSessionNumber());
    controls.setNumber(Ids::seLastSessionNumber, d.get_LastSessionNumber());
    controls.setDate(Ids::dtpFirstSessionDate, d.get_FirstSessionDate().date());
    controls.setDate(Ids::dtpLastSessionDate, d.get_LastSessionDate().date());
}
