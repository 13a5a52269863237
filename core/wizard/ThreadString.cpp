/*
 * Copies the text in and out under the mutex, so neither thread sees it half-assigned.
 */
#include "core/wizard/ThreadString.h"

#include <QMutexLocker>

namespace wizard {

QString TThreadString::Value() const
{
    QMutexLocker locker(&FLock);
    return FValue;
}

void TThreadString::SetValue(const QString &value)
{
    QMutexLocker locker(&FLock);
    FValue = value;
}

} // namespace wizard
