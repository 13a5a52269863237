#pragma once

#include "core/wizard/InputChecks.h"

#include <QString>

#include <cstdint>

struct TRegParams;

namespace wizard {

class DriverAccess;

// The user-settings page's six texts as typed.
struct TUserParamsInput
{
    QString User;
    QString Cashier;
    QString Address;
    QString PayPlace;
    QString SenderEmail;
    QString CashierINN;
};

// The record's values, or the register's FN table where the record has none; the cashier INN is left
// empty (the page keeps what it showed).
TUserParamsInput LoadUserParams(DriverAccess &access, const TRegParams &params);
// Raises the first failed check's text; asks before going on without a place of settlements.
void ValidateUserParams(const TUserParamsInput &input, int32_t ffd, const QuestionAsker &ask);
void StoreUserParams(const TUserParamsInput &input, TRegParams &params);

} // namespace wizard
