#pragma once

#include "core/CodedItem.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <utility>

class QFont;
class QGroupBox;
class QLayout;
class QPushButton;
class QWidget;

// The control a field row creates.
// A picture is a named label in a scroll area that only frames it.
enum class TFieldKind { Edit, Spin, Check, Combo, Memo, Date, Time, DateTime, Label, Picture, Radio };

// Options of a field row, or-ed together.
namespace FieldOption {
enum : unsigned {
    ReadOnly = 1,      // an edit or memo the user reads only
    NotPersisted = 2,  // the settings do not keep its value
    DigitsOnly = 4,    // an edit that lets only digits through typing
    WordWrap = 8,      // a label that wraps its text
    CalendarPopup = 16, // a date edit with its calendar
    Stretch = 32,       // takes the spare room of a box layout
    NumberKeys = 64,    // an edit that lets only digits and points through typing
    FullWidth = 128     // in a grid, a row without caption takes the caption's column too
};
}

// One control of a page, stated once: the same row creates, names, hints and fills it, and the settings
// keep its value under its name. Members in this order, for designated initializers.
struct TFieldRow
{
    const char *name = nullptr;
    TFieldKind kind = TFieldKind::Edit;
    // The label in front of it; a check box's or radio button's own text.
    QString caption;
    // The tool tip: the driver property the field feeds.
    const char *hint = nullptr;
    // The initial text, number, checked state, item index, date, time or date and time.
    QVariant value;
    // A spin box's range; an edit's maximum length in maximum (0: no limit).
    int minimum = 0;
    int maximum = 0;
    // A combo box's items and, where the page reads them, the values they carry.
    QStringList items;
    QVariantList itemData;
    unsigned options = 0;
    // Runs whenever the value changes, from code or from the user.
    std::function<void()> onChange;
};

// The row as a drop-down list of a code table: the texts are its items, each carrying its code.
TFieldRow CodedCombo(TFieldRow row, const TCodedItems &table);

// A value field with an option beside it on the same row ("Цена:" [100] [x] random).
struct TFieldPair
{
    TFieldRow value;
    TFieldRow option;
};

// A push button: its name, caption, the driver operation it calls as its hint, and its click handler.
struct TButtonRow
{
    const char *name = nullptr;
    QString caption;
    const char *hint = nullptr;
    std::function<void()> onClick;
};

// A group box; one without a name only frames its controls and adds no segment to their settings path.
struct TGroupRow
{
    QString title;
    const char *name = nullptr;
};

enum class TLayoutKind { Form, Grid, Vertical, Horizontal };

// Builds a page's controls from tables into one layout of one parent widget. A form puts the caption in
// front of the control; a grid fills one column downwards (a caption takes the column before the control);
// a box layout lines controls up.
class TPageBuilder final
{
public:
    // Installs a new layout of the given kind on the parent.
    TPageBuilder(QWidget *parent, TLayoutKind kind);

    QWidget *addRow(const TFieldRow &field);
    // The value and its option side by side behind one caption.
    QWidget *addRow(const TFieldRow &value, const TFieldRow &option);
    void addRows(std::initializer_list<TFieldRow> fields);
    void addPairedRows(std::initializer_list<TFieldPair> pairs);
    QList<QPushButton *> addButtons(std::initializer_list<TButtonRow> buttons);
    // A group box placed here, with a builder for its inside.
    TPageBuilder addGroup(const TGroupRow &group, TLayoutKind kind);
    // A layout nested here, with the same parent widget; a box layout gives it the stretch factor.
    TPageBuilder addLayout(TLayoutKind kind, int stretch = 0);
    void addStretch();
    // A horizontal line between the controls above and below.
    void addSeparator();
    // A box layout gives this control the given share of the spare room.
    void setStretch(QWidget *widget, int factor);
    // A grid continues in this column, at its top or at the given row.
    void moveToColumn(int column, int row = 0);
    // A grid fills rows from here on, left to right, this many cells to a row (button panels).
    void fillRows(int columns);

    QWidget *parent() const { return FParent; }
    QLayout *layout() const { return FLayout; }

private:
    TPageBuilder(QWidget *parent, QLayout *layout);
    QWidget *createField(const TFieldRow &field) const;
    void place(const QString &caption, QWidget *widget, QWidget *beside = nullptr, int stretch = 0,
               bool fullWidth = false);

    // The grid cell the next control takes; advances one column or one row.
    std::pair<int, int> nextCell();

    QWidget *FParent;
    QLayout *FLayout;
    int FRow = 0;
    int FColumn = 0;
    int FRowWidth = 0;
};

// Reads and writes a page's controls by name, so that handlers need no widget members. A name that is
// not there, or a control of another kind, is a fault of the page and throws std::logic_error.
class TPageControls final
{
public:
    explicit TPageControls(const QWidget *root)
        : FRoot(root)
    {
    }

    template <class TWidget>
    TWidget *get(const char *name) const
    {
        return checked<TWidget>(find(name), name);
    }

    // An edit's, memo's, label's or button's text; a combo box's current item text.
    QString text(const char *name) const;
    void setText(const char *name, const QString &text) const;
    int number(const char *name) const;
    void setNumber(const char *name, int value) const;
    bool isChecked(const char *name) const;
    void setChecked(const char *name, bool checked) const;
    int index(const char *name) const;
    void setIndex(const char *name, int index) const;
    // The value the current combo box item carries.
    QVariant itemData(const char *name) const;
    QDate date(const char *name) const;
    void setDate(const char *name, const QDate &date) const;
    QTime time(const char *name) const;
    void setTime(const char *name, const QTime &time) const;
    QDateTime dateTime(const char *name) const;
    void setEnabled(const char *name, bool enabled) const;

private:
    QWidget *find(const char *name) const;
    template <class TWidget>
    static TWidget *checked(QWidget *widget, const char *name)
    {
        auto *typed = qobject_cast<TWidget *>(widget);
        if (!typed)
            wrongKind(name);
        return typed;
    }
    [[noreturn]] static void wrongKind(const char *name);

    const QWidget *FRoot;
};

// The fixed-pitch font of the report memos and hex views; a pixel size of 0 keeps the font's own size.
QFont FixedPitchFont(int pixelSize = 0);
