#pragma once

#include "driver/IZelfa50.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <mutex>

// A control that logs every put, get and call in order and answers from scripted values.
// Log lines: "put Name=value", "get Name", "call Name".
class RecordingControl final : public IZelfa50
{
public:
    DispId GetIDOfName(const QString &name) override;
    QVariant GetProperty(DispId id) override;
    void PutProperty(DispId id, const QVariant &value) override;
    int32_t Invoke(DispId operation) override;
    QVariant InvokeWithArgument(DispId operation, const QVariant &argument) override;

    // The next calls of the operation return these codes in turn; then 0.
    void scriptResults(const QString &operation, QList<int32_t> results);
    // The next call of the operation fails at the dispatch level with the message, as a driver's may; its properties
    // stay as they were.
    void scriptFailure(const QString &operation, const QString &message);
    // What a get of the property returns until the next put; else the catalogue type's default.
    void setValue(const QString &property, const QVariant &value);
    // The values a property returns on successive gets (the last one repeats).
    void scriptValues(const QString &property, QList<QVariant> values);

    QStringList log() const;
    void clearLog();
    // The log without gets, the shape most call-order tests pin.
    QStringList putsAndCalls() const;

private:
    QString nameOf(DispId id) const;

    mutable std::recursive_mutex FMutex;
    QStringList FLog;
    QHash<QString, QVariant> FValues;
    QHash<QString, QList<QVariant>> FScriptedValues;
    QHash<QString, QList<int32_t>> FResults;
    QHash<QString, QString> FFailures;
};

// The text a value is logged as: numbers and texts plainly, booleans as true/false, money with 4 decimals.
QString loggedValue(const QVariant &value);
