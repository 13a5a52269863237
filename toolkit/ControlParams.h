#pragma once

#include <QString>

#include <optional>

class QSettings;
class QWidget;

// Keeps the values of a form's controls in the settings, one value per control named by the dotted path
// of object names below the prefix ("fmMain.pnlMain.pnlInfo.edtPassword"). The caller opens the group.
// Qt's own child widgets (names starting "qt_") and containers marked transparent add no segment; a
// control with tag 1000 is skipped with everything inside it. A stored value of the wrong type is skipped.

// The value name of a child below a prefix; a control without a name gives an empty segment.
QString ControlValueName(const QString &prefix, const QString &objectName);
// The prefix under which the walk from root stores the values inside control; none when control or a
// container above it is left out of the settings.
std::optional<QString> ControlValuePath(const QString &rootPrefix, const QWidget *root, const QWidget *control);
// The text that restoring gives a text control from the value stored under name, before the control's own limits
// (its maximum length); none when nothing is stored there or the stored value is not a text.
std::optional<QString> StoredText(const QSettings &settings, const QString &name);
// A container that is not a control of the form (a splitter that only arranges its neighbours).
void MarkTransparentContainer(QWidget *container);

// Restoring a value runs the control's handler as the user's change would (a combo box's index runs none);
// then every page inside applies its enabling rules (TPage::FormShow).
void LoadControlParams(const QString &prefix, QWidget *control, QSettings &settings);
void SaveControlParams(const QString &prefix, QWidget *control, QSettings &settings);
