/*
 * Reads and writes an integer "tag" property on widgets, walks widget trees depth-first and lets a
 * form switch its push buttons off and on again. EnableButtons(false) marks each button it
 * disables with DisabledByForm and remembers a focused button. EnableButtons(true) re-enables only
 * buttons carrying that mark, so buttons disabled by other code stay disabled, then returns the
 * focus.
 */
#include "BaseForm.h"

#include <QPushButton>

namespace ControlTag {
namespace {
constexpr const char *PropertyName = "tag";
}

int get(const QObject *control)
{
    // A control that was never tagged has no such property, and the invalid value converts to 0.
    return control->property(PropertyName).toInt();
}

void set(QObject *control, int tag)
{
    control->setProperty(PropertyName, tag);
}
} // namespace ControlTag

void WalkControls(QWidget *root, const std::function<void(QWidget *)> &visit)
{
    const QList<QWidget *> children = root->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        // Recursing before calling visit puts every child ahead of its parent.
        WalkControls(child, visit);
        visit(child);
    }
}

QList<QPushButton *> FormButtons(QWidget *root)
{
    QList<QPushButton *> buttons;
    WalkControls(root, [&buttons](QWidget *control) {
        if (auto *button = qobject_cast<QPushButton *>(control))
            buttons.append(button);
    });
    return buttons;
}

TBaseForm::TBaseForm(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void TBaseForm::EnableButtons(bool value)
{
    const QList<QPushButton *> buttons = FormButtons(this);
    for (QPushButton *button : buttons) {
        if (!value) {
            if (button->hasFocus())
                FActiveControl = button;
            if (button->isEnabled()) {
                ControlTag::set(button, ControlTag::DisabledByForm);
                button->setEnabled(false);
            }
        } else {
            if (ControlTag::get(button) == ControlTag::DisabledByForm) {
                ControlTag::set(button, 0);
                button->setEnabled(true);
            }
            if (button == FActiveControl && button->isVisible() && button->isEnabled())
                button->setFocus();
        }
    }
}
