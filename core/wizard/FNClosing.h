#pragma once

#include "core/wizard/X5File.h"

#include <QString>

class TZelfa;

namespace wizard {

struct TCloseFNOutcome
{
    bool Succeeded = false;
    // "Архив ФН успешно закрыт " or the register's error.
    QString Text;
};

// Writes the cashier who closes the archive (the administrator's name in the cashiers' table); a name longer
// than the register's field raises Exception naming the size; throws the wizard's driver error.
void WriteCloseFNCashier(TZelfa &driver, const QString &cashier);
// Closes the fiscal storage's fiscal mode; a refusal is reported in the outcome, not thrown.
TCloseFNOutcome CloseFNFiscalMode(TZelfa &driver);
// The closing document, the registration data and the session, read right after a successful closing,
// for the chain's closing report; throws the wizard's driver error.
TX5CloseFNRec ReadX5CloseFNRec(TZelfa &driver);
// Prints the report on the current state of settlements; throws the wizard's driver error.
void PrintCalculationStateReport(TZelfa &driver);

} // namespace wizard
