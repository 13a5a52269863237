#pragma once

class TDriver;
class TPageControls;

// The range of shifts and their dates the register answered, into the tax inspector pages' range fields
// (seFirstSessionNumber, seLastSessionNumber, dtpFirstSessionDate, dtpLastSessionDate).
void ShowSessionRange(TPageControls &controls, TDriver &d);
