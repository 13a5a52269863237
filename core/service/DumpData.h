#pragma once

#include "core/CodedItem.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// The memories of the register that hand out their contents as a dump, as the dump page offers them.
TCodedItems DumpDevices();

// A data block as memo lines: 16 bytes a line, two upper-case hex digits and a blank per byte.
QStringList DumpBlockLines(const QByteArray &block);

// Same length and same bytes.
bool DumpMatchesReference(const QByteArray &dump, const QByteArray &reference);
// The reference file read whole; a file larger than the dump it is compared with, or one that cannot be
// read, raises Exception.
QByteArray ReadDumpReference(const QString &fileName, qint64 dumpSize);
// A new file holding exactly the dump's bytes (an existing one is replaced); a failure raises Exception.
void SaveDump(const QString &fileName, const QByteArray &dump);

// A dump as a hex grid: column 0 the offset of the row (six hex digits), columns 1-16 its bytes; at least
// one row, so an empty dump shows offset 000000 with empty cells.
class TDumpTableModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int BytesPerRow = 16;

    explicit TDumpTableModel(QObject *parent = nullptr);

    void setDump(const QByteArray &dump);
    const QByteArray &dump() const { return FDump; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QByteArray FDump;
};
