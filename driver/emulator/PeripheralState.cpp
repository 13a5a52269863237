/*
 * Steps the firmware update the register reports: start resets it to step 0 and Running, each
 * advance moves one step until Completed at Steps or, for a start set to fail, Failed at step 2,
 * and cancel stops it. Each change calls touch, and the JSON form keeps all four fields.
 */
#include "PeripheralState.h"

void FirmwareUpdateProgress::start(int32_t method, bool fails)
{
    FStatus = Status::Running;
    FStep = 0;
    FMethod = method;
    FFails = fails;
    touch();
}

void FirmwareUpdateProgress::cancel()
{
    FStatus = Status::Cancelled;
    touch();
}

void FirmwareUpdateProgress::advance()
{
    if (FStatus != Status::Running)
        return;
    ++FStep;
    // With fails set, the first poll leaves step 1 Running and the second ends it as Failed.
    if (FFails && FStep > 1)
        FStatus = Status::Failed;
    else if (FStep >= Steps)
        FStatus = Status::Completed;
    touch();
}

QJsonObject FirmwareUpdateProgress::toJson() const
{
    return {{QStringLiteral("status"), static_cast<int>(FStatus)},
            {QStringLiteral("step"), FStep},
            {QStringLiteral("method"), FMethod},
            {QStringLiteral("fails"), FFails}};
}

void FirmwareUpdateProgress::fromJson(const QJsonObject &json)
{
    // Each stored number is read with its allowed range: status 0 to Failed, step 0 to Steps,
    // method 0 to 1.
    FStatus = static_cast<Status>(StoredRecord::integer(json, "status", 0, static_cast<int>(Status::Failed)));
    FStep = static_cast<int>(StoredRecord::integer(json, "step", 0, Steps));
    FMethod = static_cast<int32_t>(StoredRecord::integer(json, "method", 0, 1));
    FFails = StoredRecord::boolean(json, "fails");
}
