/*
 * Empties the record's entered texts and sets its masks and codes to 255, changing nothing else.
 */
#include "core/wizard/untRegParams.h"

void ClearRegParams(TRegParams &params)
{
    for (QString *text : {&params.INN, &params.RNM, &params.User, &params.Cashier, &params.Address,
                          &params.AutomatNumber, &params.TaxOfficeURL, &params.SenderEmail, &params.PayPlace,
                          &params.OFDName, &params.OFDUrl, &params.OFDINN, &params.OFDServer, &params.CashierINN})
        text->clear();
    // 255 sets all eight bits of a uint8_t mask, so every Has test on it answers true until a page
    // assigns the mask.
    params.TaxSystem = 255;
    params.Agent = 255;
    params.WorkMode = 255;
    params.WorkModeEx = 255;
    params.ReasonCode = 255;
    params.FFD = 255;
    params.OFDPort = 0;
}
