#pragma once

#include <QString>

class TZelfa;

namespace wizard {

class DriverAccess;

struct TINNInput
{
    QString INN;
    QString RNM;
};

// The INN and RNM the register is registered with (FN table), trimmed.
TINNInput ReadRegisteredINN(DriverAccess &access);
// Raises "Введен некорректный ИНН!" or "Введите РНМ!".
void ValidateINNInput(const TINNInput &input);
// True when the RNM's check digits fit the INN and the register's serial number; disconnects at the end.
bool RNMFitsKKT(TZelfa &driver, const TINNInput &input);

} // namespace wizard
