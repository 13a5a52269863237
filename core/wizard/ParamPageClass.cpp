/*
 * Decides whether a live page belongs to a named page class by walking its Qt meta-object chain.
 */
#include "core/wizard/ParamPageClass.h"

#include <QObject>

namespace wizard {

bool TParamPageClass::matches(const QObject &page) const
{
    if (isEmpty())
        return false;
    // The walk starts at the page's own class and climbs through its base classes, and names must
    // match exactly, namespace included.
    for (const QMetaObject *meta = page.metaObject(); meta != nullptr; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), FClassName) == 0)
            return true;
    }
    return false;
}

} // namespace wizard
