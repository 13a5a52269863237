/*
 * Builds the proposed FN archive file name from the serial and document range, and adds the suffix
 * the save dialog's filter asks for.
 */
#include "core/fiscal_storage/FNArchiveFileName.h"

#include "driver/Exceptions.h"

#include <QCoreApplication>

QString FNArchiveFileName(const QString &fnSerialNumber, int32_t firstDocument, int32_t lastDocument)
{
    const QString serialText = fnSerialNumber.trimmed();
    bool ok = false;
    const qlonglong serial = serialText.toLongLong(&ok);
    if (!ok) {
        throw EConvertError(
            QCoreApplication::translate("FNArchiveFileName", "'%1' is not a valid integer value").arg(serialText));
    }
    // %.16lld zero-pads the serial to 16 digits and %.2d pads each number to at least two, so
    // serial 123 with documents 1 to 15 gives "Arc_0000000000000123_01_15".
    return QString::asprintf("Arc_%.16lld_%.2d_%.2d", serial, firstDocument, lastDocument);
}

QString FNArchiveFileNameForFilter(const QString &chosenName, int filterIndex)
{
    switch (filterIndex) {
    case 1:
        return chosenName + QStringLiteral(".crpt");
    case 2:
        return chosenName + QStringLiteral(".txt");
    default:
        return chosenName;
    }
}
