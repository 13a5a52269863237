/*
 * Keeps the wizard's single driver control and the helpers that talk to it. CreateDriver wraps the
 * driver's own control in WizardControl, which notes per thread whether the last noted call threw.
 * DisconnectOnExit reads that note and skips disconnecting after such a throw. DriverAccess
 * selects the mapped table, the row and the field before each read or write, and passes result
 * codes to Check. Registration steps go through CallWhileBusy with the retry given at
 * construction.
 */
#include "core/wizard/untDriver.h"

#include "driver/Exceptions.h"
#include "driver/LogCategories.h"
#include "driver/LogicalTables.h"
#include "driver/ZelfaFactory.h"

#include <QCoreApplication>

#include <memory>
#include <type_traits>

namespace wizard {

namespace {

// readOptional treats a ReadTable result with this code as an absent field rather than an error.
constexpr int32_t FieldNotFound = 93;
constexpr int32_t LayoutModelParam = 28;
constexpr int32_t TagTypeByte = 0;
constexpr int32_t TagTypeString = 7;

// The wizard's control whose last call on this thread threw; none when its last call returned.
thread_local const IZelfa50 *ControlWhoseLastCallThrew = nullptr;

QString resultMessage(int32_t resultCode, const QString &description)
{
    // Example: code 93 with description D gives "Ошибка 93, D".
    return QCoreApplication::translate("wizard", "Ошибка %1, %2").arg(resultCode).arg(description);
}

// The wizard's control over the driver's own: it passes every call on, turns RegisterResetResult into ERegisterReset
// and notes the calls that threw.
class WizardControl final : public IZelfa50
{
public:
    explicit WizardControl(std::shared_ptr<IZelfa50> control) : FControl(std::move(control)) {}

    // Name lookups and property reads are passed on without noting, so a throw from them leaves
    // the marker as the previous noted call set it.
    DispId GetIDOfName(const QString &name) override { return FControl->GetIDOfName(name); }
    QVariant GetProperty(DispId id) override { return FControl->GetProperty(id); }
    void PutProperty(DispId id, const QVariant &value) override
    {
        noted([&] { FControl->PutProperty(id, value); });
    }
    int32_t Invoke(DispId operation) override
    {
        // RegisterResetResult is checked after noted has returned and cleared the marker, so a
        // DisconnectOnExit still disconnects after this exception.
        const int32_t result = noted([&] { return FControl->Invoke(operation); });
        if (result == RegisterResetResult)
            throw ERegisterReset(resultMessage(result, description()));
        return result;
    }
    QVariant InvokeWithArgument(DispId operation, const QVariant &argument) override
    {
        return noted([&] { return FControl->InvokeWithArgument(operation, argument); });
    }

private:
    template <typename Call>
    auto noted(Call call) -> decltype(call())
    {
        // The marker is set before the call and cleared only when the call returns, so an
        // exception skips the clearing and leaves this control marked. Because the marker is
        // thread_local, a worker's calls never change the marker of another thread.
        ControlWhoseLastCallThrew = this;
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            ControlWhoseLastCallThrew = nullptr;
        } else {
            auto result = call();
            ControlWhoseLastCallThrew = nullptr;
            return result;
        }
    }

    QString description()
    {
        // Read straight from the inner control, so fetching the description does not touch the
        // marker.
        return FControl->GetProperty(FControl->GetIDOfName(QStringLiteral("ResultCodeDescription"))).toString();
    }

    std::shared_ptr<IZelfa50> FControl;
};

std::unique_ptr<TZelfa> &control()
{
    // Empty until CreateDriver fills it; FreeDriver empties it again.
    static std::unique_ptr<TZelfa> instance;
    return instance;
}

} // namespace

void CreateDriver()
{
    if (control())
        return;
    // The control is stored only after OFD exchange is suspended. If creating it or that put
    // throws, nothing is stored, and a later call tries again.
    auto created = std::make_unique<TZelfa>(std::make_shared<WizardControl>(ZelfaFactory::createControl()));
    created->put_OFDExchangeSuspended(true);
    control() = std::move(created);
}

void FreeDriver()
{
    control().reset();
}

bool DriverExists()
{
    return control() != nullptr;
}

TZelfa &Driver()
{
    // Only a prior CreateDriver makes this return; otherwise it raises instead of handing out an
    // empty control.
    if (!control())
        throw Exception(QStringLiteral("Драйвер ФР не создан"));
    return *control();
}

DisconnectOnExit::~DisconnectOnExit()
{
    // Skips the disconnect when the last noted call on this thread went through this driver's
    // control and threw.
    if (&FDriver.ControlInterface() == ControlWhoseLastCallThrew)
        return;
    // A failed disconnect is only logged, because an exception leaving a destructor would end the
    // program, above all while another exception unwinds.
    try {
        FDriver.Disconnect();
    } catch (const std::exception &error) {
        qCWarning(lcDriver, "Disconnect failed: %s", error.what());
    }
}

void DriverCheck(TZelfa &driver, int32_t resultCode)
{
    // Any nonzero code raises, with the driver's own description of its last result.
    if (resultCode != 0)
        throw Exception(resultMessage(resultCode, driver.get_ResultCodeDescription()));
}

DriverAccess::DriverAccess(TZelfa &driver, BusyRetry busyRetry) : FDriver(driver), FBusyRetry(std::move(busyRetry)) {}

bool DriverAccess::ReadLayoutParam()
{
    // The value of model parameter LayoutModelParam, read as a boolean, selects which table layout
    // the code below uses.
    FDriver.put_ModelParamNumber(LayoutModelParam);
    FDriver.ReadModelParamValue();
    return FDriver.get_ModelParamValue().toBool();
}

bool DriverAccess::IsNewTableLayout()
{
    // Each call requests device metrics first and then reads the layout parameter.
    Check(FDriver.GetDeviceMetrics());
    return ReadLayoutParam();
}

bool DriverAccess::IsModel19()
{
    Check(FDriver.GetDeviceMetrics());
    return FDriver.get_UModel() == 19;
}

int32_t DriverAccess::CorrectTableNumber(int32_t table)
{
    // The mapping asks for model parameters; each one is read on demand through the driver, and
    // its read result passes through Check.
    return ::CorrectTableNumber(table, WizardLogicalTables, [this](int32_t parameter) {
        FDriver.put_ModelParamNumber(parameter);
        Check(FDriver.ReadModelParamValue());
        return FDriver.get_ModelParamValue().toInt();
    });
}

void DriverAccess::selectField(int32_t table, int32_t row, int32_t field)
{
    // Every read and write below calls this first, so the table number is always the mapped one,
    // and all three numbers are set before the operation.
    FDriver.put_TableNumber(CorrectTableNumber(table));
    FDriver.put_RowNumber(row);
    FDriver.put_FieldNumber(field);
}

QString DriverAccess::ReadTableStr(int32_t table, int32_t row, int32_t field)
{
    selectField(table, row, field);
    Check(FDriver.ReadTable());
    return FDriver.get_ValueOfFieldString();
}

int32_t DriverAccess::ReadTableInt(int32_t table, int32_t row, int32_t field)
{
    selectField(table, row, field);
    Check(FDriver.ReadTable());
    return FDriver.get_ValueOfFieldInteger();
}

bool DriverAccess::readOptional(int32_t table, int32_t row, int32_t field)
{
    selectField(table, row, field);
    // Only FieldNotFound is tolerated; any other nonzero result still goes to Check.
    const int32_t result = FDriver.ReadTable();
    if (result == FieldNotFound)
        return false;
    Check(result);
    return true;
}

QString DriverAccess::ReadTableStrOpt(int32_t table, int32_t row, int32_t field)
{
    // An absent field gives an empty string here and 0 in ReadTableIntOpt, which callers cannot
    // tell apart from a stored empty or zero value.
    return readOptional(table, row, field) ? FDriver.get_ValueOfFieldString() : QString();
}

int32_t DriverAccess::ReadTableIntOpt(int32_t table, int32_t row, int32_t field)
{
    return readOptional(table, row, field) ? FDriver.get_ValueOfFieldInteger() : 0;
}

void DriverAccess::WriteTableStr(int32_t table, int32_t row, int32_t field, const QString &text)
{
    selectField(table, row, field);
    FDriver.put_ValueOfFieldString(text);
    Check(FDriver.WriteTable());
}

int32_t DriverAccess::ReadFieldSize(int32_t table, int32_t field)
{
    // The field structure is read for row 1.
    selectField(table, 1, field);
    Check(FDriver.GetFieldStruct());
    return FDriver.get_FieldSize();
}

void DriverAccess::WriteTableField(int32_t table, int32_t row, int32_t field, int32_t value)
{
    selectField(table, row, field);
    Check(FDriver.GetFieldStruct());
    // For a nonzero field type the number is written as its decimal text; type 0 takes the
    // integer.
    if (FDriver.get_FieldType())
        FDriver.put_ValueOfFieldString(QString::number(value));
    else
        FDriver.put_ValueOfFieldInteger(value);
    Check(FDriver.WriteTable());
}

void DriverAccess::WriteTableInt(int32_t table, int32_t field, int32_t value)
{
    selectField(table, 1, field);
    // Unlike WriteTableField, this does not ask for the field type: the value always goes in as an
    // integer, to row 1.
    FDriver.put_ValueOfFieldInteger(value);
    Check(FDriver.WriteTable());
}

int32_t DriverAccess::ReadFFD()
{
    // The two layouts keep the FFD version in different places: table 10, field 4 in the new
    // layout, and table 17, field 17 in the old one.
    return IsNewTableLayout() ? ReadTableInt(10, 1, 4) : ReadTableInt(17, 1, 17);
}

void DriverAccess::WriteFFD(int32_t ffd)
{
    if (IsNewTableLayout()) {
        // The new layout writes version 1 as 0: 1 becomes 0, and 2 stays 2.
        WriteTableField(10, 1, 29, ffd == 1 ? 0 : ffd);
        return;
    }
    WriteTableField(17, 1, 17, ffd);
    // In the old layout any positive version also sets field 3 of table 17 to 2; version 0 writes
    // only field 17.
    if (ffd > 0)
        WriteTableField(17, 1, 3, 2);
}

void DriverAccess::callWhileBusy(int32_t (TZelfa::*operation)())
{
    // The member function pointer lets the four registration calls share one retry path; the final
    // result goes to Check.
    Check(CallWhileBusy([this, operation] { return (FDriver.*operation)(); }, FBusyRetry));
}

void DriverAccess::FNBeginRegistrationReport()
{
    callWhileBusy(&TZelfa::FNBeginRegistrationReport);
}

void DriverAccess::FNBuildRegistrationReport()
{
    callWhileBusy(&TZelfa::FNBuildRegistrationReport);
}

void DriverAccess::FNBuildReregistrationReport()
{
    callWhileBusy(&TZelfa::FNBuildReregistrationReport);
}

void DriverAccess::FNSendTag()
{
    callWhileBusy(&TZelfa::FNSendTag);
}

void DriverAccess::SendTagString(int32_t tag, const QString &text)
{
    // Number, value and type are all set before FNSendTag, so the call sends this tag's data.
    FDriver.put_TagNumber(tag);
    FDriver.put_TagValueStr(text);
    FDriver.put_TagType(TagTypeString);
    FNSendTag();
}

void DriverAccess::SendTagByte(int32_t tag, uint8_t value)
{
    FDriver.put_TagNumber(tag);
    FDriver.put_TagValueInt(value);
    FDriver.put_TagType(TagTypeByte);
    FNSendTag();
}

QString ValueOrTableField(const QString &value, DriverAccess &access, int32_t table, int32_t field)
{
    // A non-empty value wins and the register is not read; an empty one is replaced by row 1 of
    // the given table field.
    return value.isEmpty() ? access.ReadTableStr(table, 1, field) : value;
}

} // namespace wizard
