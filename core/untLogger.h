#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <exception>

// Writes to GlobalLogger with its owner's name before each line, and data as hex dumps.
class TLogger final
{
public:
    explicit TLogger(QString name);

    void Info(const QString &message) const;
    void Debug(const QString &message) const;
    // With an exception: "name message (exception message)"; without one no brackets.
    void Error(const QString &message, const std::exception *e = nullptr) const;

    void WriteMethodName(const QString &name) const;
    void WriteMethodValue(const QString &name, const QVariant &value) const;
    void WriteSeparator() const;
    void WriteTxData(const QByteArray &data) const;
    void WriteRxData(const QByteArray &data) const;
    // Lines of up to 20 bytes in hex after the prefix; empty data gives one line with the prefix alone.
    void WriteData(const QString &prefix, const QByteArray &data) const;

private:
    QString withName(const QString &message) const;

    QString FName;
};
