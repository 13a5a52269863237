/*
 * Builds the error classes; each keeps a UTF-8 copy of its message for what(), and setMessage
 * renews both together.
 */
#include "Exceptions.h"

Exception::Exception(QString message)
    : FMessage(std::move(message)), FWhat(FMessage.toUtf8())
{
}

void Exception::setMessage(QString message)
{
    FMessage = std::move(message);
    FWhat = FMessage.toUtf8();
}

EAbort::EAbort()
    : Exception(QStringLiteral("Operation aborted"))
{
}

EDispatchError::EDispatchError(int32_t hresult, QString message)
    : Exception(std::move(message)), FHResult(hresult)
{
}
