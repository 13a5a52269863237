/*
 * Implements a fake dispatch control that logs each get, put and call and answers from values the
 * test scripts. Names map to ids in three ranges: a property keeps its catalogue's fixed id or
 * gets 1000000 plus its index, an operation gets 2000000 plus its index, and an operation with an
 * argument gets 3000000 plus its index. Each public method takes the recursive mutex, so the
 * driver can call in from another thread while the test scripts values or reads the log.
 */
#include "RecordingControl.h"

#include "driver/Exceptions.h"
#include "driver/ZelfaValue.h"

namespace {

// Fixed ids as the driver gives them; every other name gets an id of the recording control's own.
constexpr DispId AssignedPropertyBase = 1000000;
constexpr DispId OperationBase = 2000000;
constexpr DispId ArgumentOperationBase = 3000000;

// A fixedDispId of 0 means the property has no fixed id, so the property at index 5 without one
// gets 1000005.
DispId propertyId(std::size_t index)
{
    const DispId fixed = ZelfaCatalogue::properties()[index].fixedDispId;
    return fixed != 0 ? fixed : AssignedPropertyBase + static_cast<DispId>(index);
}

} // namespace

// Currency and TDateTime are matched by meta type before the generic toString, which would not
// give the four-decimal form or the ISO form with milliseconds.
QString loggedValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>().toString(4);
    if (value.metaType() == QMetaType::fromType<TDateTime>())
        return value.value<TDateTime>().toDateTime().toString(Qt::ISODateWithMs);
    if (value.metaType() == QMetaType::fromType<bool>())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return value.toString();
}

DispId RecordingControl::GetIDOfName(const QString &name)
{
    if (const int index = ZelfaCatalogue::propertyIndex(name); index >= 0)
        return propertyId(static_cast<std::size_t>(index));
    if (const int index = ZelfaCatalogue::operationIndex(name); index >= 0)
        return OperationBase + index;
    if (const int index = ZelfaCatalogue::argumentOperationIndex(name); index >= 0)
        return ArgumentOperationBase + index;
    throw EDispatchError(DispatchResult::UnknownName, name);
}

// Reverses propertyId by a linear search. Only property ids resolve, so a get or put with an
// operation id throws MemberNotFound.
QString RecordingControl::nameOf(DispId id) const
{
    const auto properties = ZelfaCatalogue::properties();
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (propertyId(i) == id)
            return QString::fromLatin1(properties[i].name);
    }
    throw EDispatchError(DispatchResult::MemberNotFound, QString::number(id));
}

QVariant RecordingControl::GetProperty(DispId id)
{
    std::lock_guard lock(FMutex);
    const QString name = nameOf(id);
    FLog << QStringLiteral("get ") + name;
    // Scripted values come before put values. Each get takes the first of several scripted values
    // and the last one stays, so scripting {1, 2} returns 1 and then 2 for ever. With neither kind
    // of value, the default of the catalogue type is returned.
    auto scripted = FScriptedValues.find(name);
    if (scripted != FScriptedValues.end() && !scripted->isEmpty())
        return scripted->size() > 1 ? scripted->takeFirst() : scripted->first();
    const auto it = FValues.constFind(name);
    if (it != FValues.cend())
        return it.value();
    return ZelfaValue::defaultValue(ZelfaCatalogue::properties()[static_cast<std::size_t>(ZelfaCatalogue::propertyIndex(name))].type);
}

void RecordingControl::PutProperty(DispId id, const QVariant &value)
{
    std::lock_guard lock(FMutex);
    const QString name = nameOf(id);
    FLog << QStringLiteral("put %1=%2").arg(name, loggedValue(value));
    FValues.insert(name, value);
    // A put drops any scripted sequence, so later gets return the value that was put.
    FScriptedValues.remove(name);
}

int32_t RecordingControl::Invoke(DispId operation)
{
    std::lock_guard lock(FMutex);
    const QString name = QString::fromLatin1(ZelfaCatalogue::operations()[static_cast<std::size_t>(operation - OperationBase)].name);
    FLog << QStringLiteral("call ") + name;
    // A scripted failure is used only once, and it is thrown before any result is taken and before
    // ResultCode changes.
    if (const auto failure = FFailures.constFind(name); failure != FFailures.cend()) {
        const QString message = failure.value();
        FFailures.erase(failure);
        throw EDispatchError(DispatchResult::Fail, message);
    }
    auto results = FResults.find(name);
    // Results are taken in order, and 0 follows once they run out. The code is also stored as
    // ResultCode, so a later get of that property reads it.
    const int32_t result = results != FResults.end() && !results->isEmpty() ? results->takeFirst() : 0;
    FValues.insert(QStringLiteral("ResultCode"), QVariant::fromValue(result));
    return result;
}

QVariant RecordingControl::InvokeWithArgument(DispId operation, const QVariant &argument)
{
    std::lock_guard lock(FMutex);
    const auto &info = ZelfaCatalogue::argumentOperations()[static_cast<std::size_t>(operation - ArgumentOperationBase)];
    FLog << QStringLiteral("call %1(%2)").arg(QLatin1String(info.name), loggedValue(argument));
    // Argument operations are only logged. Depending on the catalogue's returnsText, they return
    // an empty text or an invalid value.
    return info.returnsText ? QVariant::fromValue(QString()) : QVariant();
}

void RecordingControl::scriptResults(const QString &operation, QList<int32_t> results)
{
    std::lock_guard lock(FMutex);
    FResults[operation] = std::move(results);
}

void RecordingControl::scriptFailure(const QString &operation, const QString &message)
{
    std::lock_guard lock(FMutex);
    FFailures.insert(operation, message);
}

void RecordingControl::setValue(const QString &property, const QVariant &value)
{
    std::lock_guard lock(FMutex);
    FValues.insert(property, value);
}

void RecordingControl::scriptValues(const QString &property, QList<QVariant> values)
{
    std::lock_guard lock(FMutex);
    FScriptedValues[property] = std::move(values);
}

QStringList RecordingControl::log() const
{
    std::lock_guard lock(FMutex);
    return FLog;
}

void RecordingControl::clearLog()
{
    std::lock_guard lock(FMutex);
    FLog.clear();
}

QStringList RecordingControl::putsAndCalls() const
{
    std::lock_guard lock(FMutex);
    QStringList result;
    for (const QString &line : FLog) {
        if (!line.startsWith(QLatin1String("get ")))
            result << line;
    }
    return result;
}
