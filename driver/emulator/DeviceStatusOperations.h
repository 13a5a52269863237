#pragma once

class OperationContext;
class PropertyStore;
struct ModelProfile;

// What the status queries answer beyond the mode: versions, fiscal memory, flags, SKNO, metrics.
namespace Emulator {
// The number format flags of the status answers: amounts with kopecks, quantities with the profile's decimals.
void answerNumberFormat(PropertyStore &props, const ModelProfile &profile);
void answerStatusDetails(OperationContext &ctx);
void answerShortStatusDetails(OperationContext &ctx);
void answerMetricsDetails(OperationContext &ctx);
}
