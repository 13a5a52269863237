/*
 * Moves the user page's values between the registration parameters, the register's fiscal storage
 * table and the page. LoadUserParams fills blank parameters from the device. ValidateUserParams
 * throws an Exception at the first rule that is broken, and may ask the user a question through
 * the asker it is given. StoreUserParams copies the checked input back into the parameters.
 */
#include "wizard/UserParamsInput.h"

#include "core/wizard/untRegParams.h"
#include "driver/DeviceTableNumbers.h"
#include "driver/Exceptions.h"
#include "wizard/RegUtils.h"
#include "wizard/untDriver.h"

namespace wizard {

namespace {

namespace UserField {
// Field numbers in the fiscal storage table, one for each user value read from the device.
constexpr int32_t User = 7;
constexpr int32_t Cashier = 8;
constexpr int32_t Address = 9;
constexpr int32_t PayPlace = 14;
}

} // namespace

TUserParamsInput LoadUserParams(DriverAccess &access, const TRegParams &params)
{
    TUserParamsInput input;
    input.User = ValueOrTableField(params.User, access, DeviceTable::FiscalStorage, UserField::User);
    input.Cashier = ValueOrTableField(params.Cashier, access, DeviceTable::FiscalStorage, UserField::Cashier);
    input.Address = ValueOrTableField(params.Address, access, DeviceTable::FiscalStorage, UserField::Address);
    // An empty pay place in the parameters is replaced by the value in row 1 of the device table.
    // The cashier's INN is not loaded and keeps its default.
    input.PayPlace = params.PayPlace.isEmpty() ? access.ReadTableStrOpt(DeviceTable::FiscalStorage, 1, UserField::PayPlace) : params.PayPlace;
    input.SenderEmail = params.SenderEmail;
    return input;
}

void ValidateUserParams(const TUserParamsInput &input, int32_t ffd, const QuestionAsker &ask)
{
    // When both address and pay place are empty, the address is not required and no pay-place
    // question is asked.
    const bool noPlace = input.Address.isEmpty() && input.PayPlace.isEmpty();
    RequireValue(input.User, QStringLiteral("Наименование организации"));
    RequireValue(input.Cashier, QStringLiteral("Имя оператора"));
    if (!noPlace)
        RequireValue(input.Address, QStringLiteral("Адрес организации"));
    // For FFD values above 1, a missing pay place needs the user's consent or the call throws. A
    // sender e-mail is then required and must be valid.
    if (ffd > 1) {
        if (!noPlace && input.PayPlace.isEmpty() &&
            !ask(WarningQuestion(QStringLiteral("Внимание"), QStringLiteral("Не введено место расчета\r\nПродолжить?\r\n"),
                                 false)))
            throw Exception(QStringLiteral("Введите значение \"Место расчетов\"!"));
        RequireValue(input.SenderEmail, QStringLiteral("E-mail отправителя"));
        RequireValidEmail(input.SenderEmail);
    }
    // The cashier's INN is optional: only a non-empty value is checked.
    if (!input.CashierINN.isEmpty() && !CheckINN(input.CashierINN))
        throw Exception(QStringLiteral("Введен невалидный \"ИНН кассира\" !"));
}

void StoreUserParams(const TUserParamsInput &input, TRegParams &params)
{
    params.User = input.User;
    params.Cashier = input.Cashier;
    params.Address = input.Address;
    params.PayPlace = input.PayPlace;
    params.SenderEmail = input.SenderEmail;
    params.CashierINN = input.CashierINN;
}

} // namespace wizard
