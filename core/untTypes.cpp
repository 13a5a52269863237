/*
 * Gives the translated yes/no marker that the status texts show for a flag.
 */
#include "untTypes.h"

#include <QCoreApplication>

QString BoolToYesNo(bool value)
{
    return value ? QCoreApplication::translate("untTypes", "[да]") : QCoreApplication::translate("untTypes", "[нет]");
}
