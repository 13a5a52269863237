/*
 * Finds text controls under a widget whose text is not shown whole and names each one by its path
 * of object names. CutTexts walks every descendant, keeps the visible ones that show text, asks
 * cutOf for the reason the text is cut and writes one line per control. SettleLayouts should run
 * first so that the compared geometries are settled ones.
 */
#include "tests/support/LayoutCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace {

// Builds the dotted path from root down to control. Qt's internal children, whose names start with
// qt_, are skipped, and unnamed widgets appear under their class name, so a QLabel named price
// inside an unnamed QGroupBox gives QGroupBox.price; root itself is never part of the path.
QString pathOf(const QWidget &root, const QWidget *control)
{
    QStringList names;
    for (const QWidget *w = control; w && w != &root; w = w->parentWidget()) {
        if (!w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName());
    }
    return names.join(QLatin1Char('.'));
}

// Only labels and buttons count as text controls; an icon-only tool button shows no text, so its
// empty result makes CutTexts skip it.
QString shownText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        const auto *tool = qobject_cast<const QToolButton *>(control);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        return button->text();
    }
    return {};
}

// A scroll area's viewport shows part of a larger page on purpose.
bool scrolls(const QWidget *parent)
{
    return parent && qobject_cast<const QAbstractScrollArea *>(parent->parentWidget())
           && parent == static_cast<const QAbstractScrollArea *>(parent->parentWidget())->viewport();
}

// A wrapped label is judged by its height against heightForWidth at its current width, because its
// width hint says nothing about fit; other controls are judged by width against the size hint.
// Overflow of the parent is checked only when the size check passed, and a scroll area's viewport
// is exempt.
QString cutOf(const QWidget *control)
{
    const QSize hint = control->sizeHint();
    const auto *label = qobject_cast<const QLabel *>(control);
    if (label && label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (label->height() < needed)
            return QStringLiteral("height %1 < %2 its wrapped text needs").arg(label->height()).arg(needed);
    } else if (control->width() < hint.width()) {
        return QStringLiteral("width %1 < size hint %2").arg(control->width()).arg(hint.width());
    }
    const QWidget *parent = control->parentWidget();
    if (parent && !scrolls(parent) && !parent->rect().contains(control->geometry()))
        return QStringLiteral("reaches outside its parent (%1,%2 %3x%4 in %5x%6)")
            .arg(control->x())
            .arg(control->y())
            .arg(control->width())
            .arg(control->height())
            .arg(parent->width())
            .arg(parent->height());
    return {};
}

} // namespace

QStringList CutTexts(const QWidget &root)
{
    QStringList cut;
    const QList<QWidget *> controls = root.findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (!control->isVisible() || shownText(control).isEmpty())
            continue;
        if (const QString what = cutOf(control); !what.isEmpty())
            cut.append(QStringLiteral("%1 \"%2\": %3").arg(pathOf(root, control), shownText(control), what));
    }
    return cut;
}

void SettleLayouts()
{
    // Ends with a layout pass: a timer that changes a text runs only inside processEvents, and the layout
    // must have followed the last such change before sizes are compared.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}
