#pragma once

class OperationContext;

// What the status queries answer beyond the mode: versions, fiscal memory, flags, SKNO, metrics.
namespace Emulator {
void answerStatusDetails(OperationContext &ctx);
void answerShortStatusDetails(OperationContext &ctx);
void answerMetricsDetails(OperationContext &ctx);
}
