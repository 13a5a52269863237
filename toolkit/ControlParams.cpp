/*
 * Saves and restores control values in QSettings by walking a widget tree from a prefix, naming
 * each value-holding control by its dotted path of object names. walk recurses through containers,
 * adds each non-transparent container's name to the prefix and skips subtrees tagged NotPersisted.
 * It hands leaf controls to saveValue or loadValue, which dispatch on the widget's class. The
 * stored* helpers turn settings values back into typed values and give nullopt for a value of the
 * wrong type, so a bad entry leaves the control as it was. ControlValuePath rebuilds the same
 * prefix upward from a control.
 */
#include "ControlParams.h"

#include "driver/InputText.h"
#include "driver/TDateTime.h"
#include "toolkit/BaseForm.h"
#include "toolkit/Guarded.h"
#include "toolkit/untPages.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

#include <optional>

namespace {

constexpr int MaxStoredText = 4096;
constexpr const char *TransparentProperty = "tavrixTransparentContainer";

bool isTransparent(const QWidget *widget)
{
    // Transparent widgets add no path segment, so the "qt_" children Qt puts inside its own
    // widgets leave value names unchanged.
    return widget->objectName().startsWith(QLatin1String("qt_")) || widget->property(TransparentProperty).toBool();
}

// Controls whose value is stored; they are leaves of the walk (their inner widgets are Qt's own).
bool holdsValue(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
           || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QCheckBox *>(widget)
           || qobject_cast<const QRadioButton *>(widget);
}

std::optional<int> storedInt(const QVariant &value)
{
    // The int bounds keep the cast from narrowing; a text that ReadInteger refuses gives nullopt.
    const std::optional<qint64> result = ReadInteger(value.toString(), INT_MIN, INT_MAX);
    return result ? std::optional<int>(static_cast<int>(*result)) : std::nullopt;
}

std::optional<bool> storedBool(const QVariant &value)
{
    // Accepts a real bool and the text forms "true"/"1" and "false"/"0"; any other text, e.g.
    // "yes", counts as the wrong type.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

std::optional<QString> storedText(const QVariant &value)
{
    // A list is the wrong type for a text control, so it is refused rather than converted.
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return std::nullopt;
    return value.toString();
}

std::optional<double> storedDouble(const QVariant &value)
{
    bool ok = false;
    const double result = value.toString().toDouble(&ok);
    return ok ? std::optional<double>(result) : std::nullopt;
}

void saveValue(QWidget *control, const QString &name, QSettings &settings)
{
    // Read-only edits are not saved, and text is cut to MaxStoredText characters, so a memo of
    // 5000 characters stores only its first 4096.
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        if (!edit->isReadOnly())
            settings.setValue(name, edit->text().left(MaxStoredText));
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        if (!memo->isReadOnly())
            settings.setValue(name, memo->toPlainText().left(MaxStoredText));
    } else if (auto *richMemo = qobject_cast<QTextEdit *>(control)) {
        if (!richMemo->isReadOnly())
            settings.setValue(name, richMemo->toPlainText().left(MaxStoredText));
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        settings.setValue(name, spin->value());
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // The combo stores its index, not its text, so a changed item list shifts what a stored
        // index selects.
        settings.setValue(name, combo->currentIndex());
    } else if (auto *button = qobject_cast<QAbstractButton *>(control);
               button && (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control))) {
        settings.setValue(name, button->isChecked());
    } else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(control)) {
        settings.setValue(name, TDateTime::fromDateTime(dateTime->dateTime()).value());
    }
}

void loadValue(QWidget *control, const QString &name, const QVariant &value)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        if (const auto text = storedText(value); text && !edit->isReadOnly())
            edit->setText(*text);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        if (const auto text = storedText(value); text && !memo->isReadOnly())
            memo->setPlainText(*text);
    } else if (auto *richMemo = qobject_cast<QTextEdit *>(control)) {
        if (const auto text = storedText(value); text && !richMemo->isReadOnly())
            richMemo->setPlainText(*text);
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        if (const auto number = storedInt(value))
            spin->setValue(*number);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // Selecting an item from the settings runs no handler, as a restored index never did.
        if (const auto index = storedInt(value)) {
            const QSignalBlocker blocker(combo);
            // An index outside the current items, e.g. 7 in a three-item list, selects item 0.
            combo->setCurrentIndex(*index < 0 || *index >= combo->count() ? 0 : *index);
        }
    } else if (auto *button = qobject_cast<QAbstractButton *>(control);
               button && (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control))) {
        if (const auto checked = storedBool(value))
            button->setChecked(*checked);
    } else if (auto *dateTime = qobject_cast<QDateTimeEdit *>(control)) {
        if (const auto oleDate = storedDouble(value))
            dateTime->setDateTime(TDateTime(*oleDate).toDateTime());
    }
    Q_UNUSED(name);
}

enum class Direction { Load, Save };

void walk(const QString &prefix, QWidget *control, QSettings &settings, Direction direction)
{
    const QList<QWidget *> children = control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (ControlTag::get(child) == ControlTag::NotPersisted)
            continue;
        // A transparent container is walked under the same prefix, so its children are named as if
        // they sat directly in control. A transparent value control is neither stored nor walked
        // into.
        if (isTransparent(child)) {
            if (!holdsValue(child))
                walk(prefix, child, settings, direction);
            continue;
        }
        const QString name = ControlValueName(prefix, child->objectName());
        if (holdsValue(child)) {
            // Loading touches only names present in the settings, so a control with no stored
            // value keeps the value it was built with.
            if (direction == Direction::Save)
                saveValue(child, name, settings);
            else if (settings.contains(name))
                loadValue(child, name, settings.value(name));
        } else {
            // Any other widget is a container whose own name extends the prefix, e.g. "fmMain" and
            // pnlInfo give "fmMain.pnlInfo".
            walk(name, child, settings, direction);
        }
    }
}

} // namespace

QString ControlValueName(const QString &prefix, const QString &objectName)
{
    return prefix + QLatin1Char('.') + objectName;
}

std::optional<QString> ControlValuePath(const QString &rootPrefix, const QWidget *root, const QWidget *control)
{
    QStringList segments;
    // Climbs from control to root and prepends names, giving the order that walk builds. Reaching
    // a null parent means control is not under root.
    for (const QWidget *widget = control; widget != root; widget = widget->parentWidget()) {
        if (!widget || ControlTag::get(widget) == ControlTag::NotPersisted)
            return std::nullopt;
        if (!isTransparent(widget))
            segments.prepend(widget->objectName());
    }
    segments.prepend(rootPrefix);
    return segments.join(QLatin1Char('.'));
}

std::optional<QString> StoredText(const QSettings &settings, const QString &name)
{
    if (!settings.contains(name))
        return std::nullopt;
    return storedText(settings.value(name));
}

void MarkTransparentContainer(QWidget *container)
{
    container->setProperty(TransparentProperty, true);
}

void LoadControlParams(const QString &prefix, QWidget *control, QSettings &settings)
{
    walk(prefix, control, settings, Direction::Load);
    // Restored values that ran no handler still decide what the user may change; a page not built yet
    // applies them when it is.
    QList<TPage *> pages = control->findChildren<TPage *>();
    // findChildren does not include control itself, so a page passed in directly is added first.
    if (auto *page = qobject_cast<TPage *>(control))
        pages.prepend(page);
    // Pages not built yet are left alone. FormShow runs guarded, so a failing page is reported and
    // the remaining pages still run.
    for (TPage *page : pages)
        if (page->isBuilt())
            runGuarded([page] { page->FormShow(); }, page);
}

void SaveControlParams(const QString &prefix, QWidget *control, QSettings &settings)
{
    walk(prefix, control, settings, Direction::Save);
}
