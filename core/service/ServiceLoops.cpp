/*
 * Builds the service loops' two abort texts and raises an EAbort carrying a message, which the
 * catching list or report writes as its last line.
 */
#include "core/service/ServiceLoops.h"

#include "core/LangUtils.h"
#include "driver/Exceptions.h"

QString UserAbortText()
{
    return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "<Прервано пользователем>"));
}

QString ErrorAbortText(int32_t resultCode, const QString &description)
{
    return GetRes(QT_TRANSLATE_NOOP("TavrixRes", "<Прервано в результате ошибки: %1 %2>")).arg(resultCode).arg(description);
}

void AbortWith(const QString &message)
{
    EAbort abort;
    abort.setMessage(message);
    throw abort;
}
