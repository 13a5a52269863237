#pragma once

#include <QMutex>
#include <QString>

namespace wizard {

// A text that one thread writes and another reads: every copy in or out is taken under the lock.
class TThreadString final
{
public:
    TThreadString() = default;
    explicit TThreadString(QString value) : FValue(std::move(value)) {}
    TThreadString(const TThreadString &) = delete;
    TThreadString &operator=(const TThreadString &) = delete;

    QString Value() const;
    void SetValue(const QString &value);

private:
    QString FValue;
    mutable QMutex FLock;
};

} // namespace wizard
