#pragma once

#include "core/wizard/BusyRetry.h"
#include "driver/Exceptions.h"
#include "driver/TavrixLib_TLB.h"

#include <QString>

#include <cstdint>

// The wizard's own driver control and the routines its pages share. It is a plain TZelfa from the
// factory, never the test program's shared TDriver.
namespace wizard {

// The driver's answer of a call that found its register reset to factory state under it (the user agreed to reset a
// damaged emulated register): the call was not done.
constexpr int32_t RegisterResetResult = -50;

// A call on the wizard's control answered RegisterResetResult. The step that made the call ends there with the
// driver's words, and the wizard stays on the page the step started from: what the step read or wrote before
// belongs to a register that is no longer there. Pressed again, the step runs on the factory register.
class ERegisterReset final : public Exception
{
public:
    using Exception::Exception;
};

// Creates the control when there is none and suspends the driver's own OFD exchange; a second call does
// nothing. Throws Exception when the control cannot be created (the reference then stays empty).
// Every call of every page goes through this control: a call that answers RegisterResetResult throws ERegisterReset.
void CreateDriver();
void FreeDriver();
bool DriverExists();
// The control made by CreateDriver; throws Exception when there is none.
TZelfa &Driver();

// Ends a page's use of the control with Disconnect, whatever happened, so the next page starts from a
// closed connection. A control whose last call on this thread failed outright (threw) is not asked again: it would
// fail again, and a damaged register would ask the user about the same press a second time.
class DisconnectOnExit final
{
public:
    explicit DisconnectOnExit(TZelfa &driver) : FDriver(driver) {}
    ~DisconnectOnExit();
    DisconnectOnExit(const DisconnectOnExit &) = delete;
    DisconnectOnExit &operator=(const DisconnectOnExit &) = delete;

private:
    TZelfa &FDriver;
};

// 0 does nothing; any other result raises Exception "Ошибка <code>, <driver's description>".
void DriverCheck(TZelfa &driver, int32_t resultCode);

// The driver's ConnectionType for a register on the network.
constexpr int32_t TCPSocketConnection = 6;

// Model queries and table access on one control. Table numbers 18, 19 and 24 are logical: they stand for
// the tables whose real numbers are model parameters 72, 73 and 75.
class DriverAccess final
{
public:
    explicit DriverAccess(TZelfa &driver, BusyRetry busyRetry = {});

    void Check(int32_t resultCode) const { DriverCheck(FDriver, resultCode); }

    bool ReadLayoutParam();
    bool IsNewTableLayout();
    bool IsModel19();
    int32_t CorrectTableNumber(int32_t table);

    QString ReadTableStr(int32_t table, int32_t row, int32_t field);
    int32_t ReadTableInt(int32_t table, int32_t row, int32_t field);
    // A field the register does not have (result 93) reads as empty text or 0.
    QString ReadTableStrOpt(int32_t table, int32_t row, int32_t field);
    int32_t ReadTableIntOpt(int32_t table, int32_t row, int32_t field);
    void WriteTableStr(int32_t table, int32_t row, int32_t field, const QString &text);
    // The field's size from the register's table description: the characters a text field holds.
    int32_t ReadFieldSize(int32_t table, int32_t field);
    // Writes the number as text into a string field, else as a number.
    void WriteTableField(int32_t table, int32_t row, int32_t field, int32_t value);
    void WriteTableInt(int32_t table, int32_t field, int32_t value);

    int32_t ReadFFD();
    void WriteFFD(int32_t ffd);

    // FN report steps and tags, asked again while the register is busy.
    void FNBeginRegistrationReport();
    void FNBuildRegistrationReport();
    void FNBuildReregistrationReport();
    void FNSendTag();
    void SendTagString(int32_t tag, const QString &text);
    void SendTagByte(int32_t tag, uint8_t value);

private:
    // Sets TableNumber (mapped), RowNumber and FieldNumber.
    void selectField(int32_t table, int32_t row, int32_t field);
    // Reads the selected field; false when the register does not have it (result 93).
    bool readOptional(int32_t table, int32_t row, int32_t field);
    void callWhileBusy(int32_t (TZelfa::*operation)());

    TZelfa &FDriver;
    BusyRetry FBusyRetry;
};

// The value given, or when it is empty the text of the table's field in row 1.
QString ValueOrTableField(const QString &value, DriverAccess &access, int32_t table, int32_t field);

} // namespace wizard
