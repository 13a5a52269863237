/*
 * Supports the dump-reading page: the list of device codes that can be dumped, hex text of a
 * block, comparison with a reference file, saving, and a table model that shows a dump as an
 * offset column and BytesPerRow byte columns. setDump replaces the whole byte array inside a model
 * reset, so attached views query every row and column again.
 */
#include "core/service/DumpData.h"

#include "core/FileUtils.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

TCodedItems DumpDevices()
{
    // Uses the "TfmReadDump" context, the same one the markers below register the texts under.
    const auto text = [](const char *source) { return QCoreApplication::translate("TfmReadDump", source); };
    return {
        {0x00, text(QT_TRANSLATE_NOOP("TfmReadDump", "00h Стационарная проверка ФП"))},
        {0x01, text(QT_TRANSLATE_NOOP("TfmReadDump", "01h Накопитель ФП1"))},
        {0x02, text(QT_TRANSLATE_NOOP("TfmReadDump", "02h Накопитель ФП2"))},
        {0x03, text(QT_TRANSLATE_NOOP("TfmReadDump", "03h Часы"))},
        {0x04, text(QT_TRANSLATE_NOOP("TfmReadDump", "04h Энергонезависимая память"))},
        {0x05, text(QT_TRANSLATE_NOOP("TfmReadDump", "05h Процессор ФП / Память программ ФП"))},
        {0x06, text(QT_TRANSLATE_NOOP("TfmReadDump", "06h Память программ"))},
        {0x07, text(QT_TRANSLATE_NOOP("TfmReadDump", "07h Оперативная память"))},
        {0x08, text(QT_TRANSLATE_NOOP("TfmReadDump", "08h Образ файловой системы"))},
        {0x09, text(QT_TRANSLATE_NOOP("TfmReadDump", "09h Образ uLinux"))},
        {0x0A, text(QT_TRANSLATE_NOOP("TfmReadDump", "0Ah Исполняемый файл ПО"))},
        {0x86, text(QT_TRANSLATE_NOOP("TfmReadDump", "86h Память программ КЯ"))},
    };
}

QStringList DumpBlockLines(const QByteArray &block)
{
    QStringList lines;
    // Cuts the block into BytesPerRow-sized rows, the last one holding any remainder; an empty
    // block gives no lines.
    for (qsizetype start = 0; start < block.size(); start += TDumpTableModel::BytesPerRow)
        lines << StrToHex(block.mid(start, TDumpTableModel::BytesPerRow), true);
    return lines;
}

bool DumpMatchesReference(const QByteArray &dump, const QByteArray &reference)
{
    // Byte-for-byte comparison, so dumps of different sizes never match.
    return dump == reference;
}

QByteArray ReadDumpReference(const QString &fileName, qint64 dumpSize)
{
    return ReadFileData(fileName, dumpSize);
}

void SaveDump(const QString &fileName, const QByteArray &dump)
{
    // Written beside the target and renamed, so a failed write leaves no half file in its place.
    QSaveFile file(fileName);
    // An open failure, a short write or a failed commit each throw with the file name and the save
    // file's error text; without a commit QSaveFile discards its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(dump) != dump.size() || !file.commit())
        throw Exception(QStringLiteral("%1: %2").arg(fileName, file.errorString()));
}

TDumpTableModel::TDumpTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void TDumpTableModel::setDump(const QByteArray &dump)
{
    beginResetModel();
    FDump = dump;
    endResetModel();
}

int TDumpTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Rounds up, so a partial last row still gets a line, and an empty dump still reports one row.
    const qsizetype rows = (FDump.size() + BytesPerRow - 1) / BytesPerRow;
    return static_cast<int>(std::max<qsizetype>(rows, 1));
}

int TDumpTableModel::columnCount(const QModelIndex &parent) const
{
    // Column 0 holds the row's offset; columns 1 to BytesPerRow hold one byte each.
    return parent.isValid() ? 0 : BytesPerRow + 1;
}

QVariant TDumpTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const qsizetype rowStart = qsizetype(index.row()) * BytesPerRow;
    if (index.column() == 0)
        return QStringLiteral("%1").arg(rowStart, 6, 16, QLatin1Char('0')).toUpper();
    const qsizetype offset = rowStart + index.column() - 1;
    // Cells past the end of the dump, in a short last row or an empty dump, are blank.
    if (offset >= FDump.size())
        return QString();
    // Casting to uint8_t keeps bytes of 80h and above from sign-extending, so they print as two
    // digits.
    return QStringLiteral("%1").arg(static_cast<uint8_t>(FDump.at(offset)), 2, 16, QLatin1Char('0')).toUpper();
}

QVariant TDumpTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    if (section == 0)
        return QString();
    // Each byte column is headed by its index within the row, so section 11 shows "0A".
    return QStringLiteral("%1").arg(section - 1, 2, 16, QLatin1Char('0')).toUpper();
}
