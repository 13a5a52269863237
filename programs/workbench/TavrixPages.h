#pragma once

#include "shell/PageGroups.h"

class QWidget;
class TfmExPayments;
class TfmExPayments2;

// The twelve page groups of the test program with their pages in tab order.
TPageGroups TavrixPageGroups();

// Hands the extra-payment dialogs created at start-up to the pages of the main window that use them.
void HandExPaymentDialogs(const QWidget &mainWindow, TfmExPayments2 &forReceipt, TfmExPayments &forFNOperation);
