#pragma once

#include "core/CodedItem.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

class QFont;
class QLayout;
class QWidget;

// The control a field row creates.
// A picture is a named label in a scroll area that only frames it.
enum class TFieldKind { Edit, Spin, Check, Combo, Memo, Date, Time, DateTime, Label, Picture, Radio };

// A control of a page, named once: its object name (also its settings key) with the widget class it is.
// Rows create the control from it and handlers reach it through it, so a misspelt name or a control used
// as another kind does not compile.
template <class TWidget>
struct TControlId
{
    const char *name = nullptr;
};

using TEditId = TControlId<QLineEdit>;
using TSpinId = TControlId<QSpinBox>;
using TCheckId = TControlId<QCheckBox>;
using TRadioId = TControlId<QRadioButton>;
using TComboId = TControlId<QComboBox>;
using TMemoId = TControlId<QPlainTextEdit>;
using TDateId = TControlId<QDateEdit>;
using TTimeId = TControlId<QTimeEdit>;
using TDateTimeId = TControlId<QDateTimeEdit>;
using TLabelId = TControlId<QLabel>;
using TButtonId = TControlId<QPushButton>;
using TGroupId = TControlId<QGroupBox>;

// A name known when compiling, as a template argument.
template <std::size_t Size>
struct TNameLiteral
{
    // NOLINTNEXTLINE(google-explicit-constructor): a string literal is the argument
    constexpr TNameLiteral(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size]{};
};

// "<Prefix>0" to "<Prefix><Count - 1>", made when compiling.
template <TNameLiteral Prefix, std::size_t Count>
inline constexpr auto NumberedNames = [] {
    static_assert(Count <= 1000, "three digits at most");
    constexpr std::size_t PrefixLength = sizeof(Prefix.text) - 1;
    std::array<std::array<char, PrefixLength + 4>, Count> names{};
    for (std::size_t number = 0; number < Count; ++number) {
        auto &name = names[number];
        std::copy_n(Prefix.text, PrefixLength, name.begin());
        std::size_t end = PrefixLength + (number >= 100 ? 3 : number >= 10 ? 2 : 1);
        for (std::size_t rest = number; end > PrefixLength; rest /= 10)
            name[--end] = static_cast<char>('0' + rest % 10);
    }
    return names;
}();

// The ids of controls a page makes in a loop, one for each number from 0 to Count - 1, named by the prefix
// and the number: NumberedIds<TCheckId, "chkReason", 32>[5] is the box "chkReason5".
template <class TId, TNameLiteral Prefix, std::size_t Count>
inline constexpr auto NumberedIds = [] {
    std::array<TId, Count> ids{};
    for (std::size_t number = 0; number < Count; ++number)
        ids[number].name = NumberedNames<Prefix, Count>[number].data();
    return ids;
}();

// A picture: the label that shows the image, inside the scroll area that frames it.
struct TPictureId
{
    const char *name = nullptr;
};

// The field kind a field row creates for a widget class; only these classes are field rows.
template <class TWidget>
inline constexpr std::optional<TFieldKind> FieldKindOf;
template <> inline constexpr std::optional<TFieldKind> FieldKindOf<QLineEdit> = TFieldKind::Edit;
template <> inline constexpr std::optional<TFieldKind> FieldKindOf<QSpinBox> = TFieldKind::Spin;
template <> inline constexpr std::optional<TFieldKind> FieldKindOf<QCheckBox> = TFieldKind::Check;
template <> inline constexpr std::optional<TFieldKind> FieldKindOf<QRadioButton> = TFieldKind::Radio;
template <> inline constexpr std::optional<TFieldKind> FieldKindOf<QComboBox> = TFieldKind::Combo;
template <> inline constexpr std::optional<TFieldKind> FieldKindOf<QPlainTextEdit> = TFieldKind::Memo;
template <> inline constexpr std::optional<TFieldKind> FieldKindOf<QDateEdit> = TFieldKind::Date;
template <> inline constexpr std::optional<TFieldKind> FieldKindOf<QTimeEdit> = TFieldKind::Time;
template <> inline constexpr std::optional<TFieldKind> FieldKindOf<QDateTimeEdit> = TFieldKind::DateTime;
template <> inline constexpr std::optional<TFieldKind> FieldKindOf<QLabel> = TFieldKind::Label;

template <class TWidget>
concept FieldWidget = FieldKindOf<TWidget>.has_value();

// A field row's control: its name and the kind it is, both from its id. A row without a name is a label.
class TFieldName
{
public:
    TFieldName() = default;
    template <FieldWidget TWidget>
    TFieldName(TControlId<TWidget> id) // NOLINT(google-explicit-constructor): rows name their control by id
        : FName(id.name), FKind(*FieldKindOf<TWidget>)
    {
    }
    TFieldName(TPictureId id) // NOLINT(google-explicit-constructor)
        : FName(id.name), FKind(TFieldKind::Picture)
    {
    }
    const char *name() const { return FName; }
    // The kind the id gives, or none for a row without a name.
    std::optional<TFieldKind> kind() const { return FKind; }

private:
    const char *FName = nullptr;
    std::optional<TFieldKind> FKind;
};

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
    FullWidth = 128,    // in a grid, a row without caption takes the caption's column too
    FieldColumn = 256   // in a form, a row without caption stays in the field column
};
}

// One control of a page, stated once: the same row creates, names, hints and fills it, and the settings
// keep its value under its name. Members in this order, for designated initializers.
struct TFieldRow
{
    TFieldName name;
    // Only for a row without a name (a plain label); an id gives the kind.
    std::optional<TFieldKind> kind;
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
    TButtonId name;
    QString caption;
    const char *hint = nullptr;
    std::function<void()> onClick;
};

// A group box; one without a name only frames its controls and adds no segment to their settings path.
struct TGroupRow
{
    QString title;
    TGroupId name;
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
    // A form: a layout nested behind a caption (named when the page reaches it), as one row. Other layouts
    // have no row for it and throw std::logic_error.
    TPageBuilder addCaptionedLayout(const QString &caption, TLayoutKind kind, TLabelId captionName = {});
    // A control made by hand (a progress bar, a splitter), placed as a row; a box layout gives it the stretch factor.
    void addWidget(QWidget *widget, int stretch = 0);
    // A box layout: spare room here. A grid: the row below the last one takes the spare room. A factor of 0
    // shares the room with growing controls instead of taking all of it.
    void addStretch(int factor = 1);
    // A box layout: fixed space between the controls.
    void addSpacing(int size);
    // A horizontal line between the controls above and below.
    void addSeparator();
    // A box layout gives this control, or a layout nested in it, the given share of the spare room.
    void setStretch(QWidget *widget, int factor);
    void setStretch(const TPageBuilder &nested, int factor);
    // A grid gives this column the given share of the spare width.
    void setColumnStretch(int column, int factor);
    // The label a form or grid put in front of this field, or null.
    QWidget *captionOf(const QWidget *field) const;
    // A grid continues in this column, at its top or at the given row.
    void moveToColumn(int column, int row = 0);
    // A grid puts the next control or layout in this column of a new row, spanning this many columns.
    void spanNext(int column, int columnSpan);
    // A grid puts the next control or layout, its caption in the first column, at this cell spanning these
    // rows and columns; the controls after it go on where they would have gone without it.
    void placeNext(int row, int column, int rowSpan = 1, int columnSpan = 1);
    // The grid row the next control takes.
    int row() const { return FRow; }
    // A grid fills rows from here on, left to right, this many cells to a row (button panels).
    void fillRows(int columns);

    QWidget *parent() const { return FParent; }
    QLayout *layout() const { return FLayout; }

private:
    // A grid's cells that one control or layout takes, its caption included.
    struct TGridCell
    {
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
    };

    TPageBuilder(QWidget *parent, QLayout *layout);
    QWidget *createField(const TFieldRow &field) const;
    void place(const QString &caption, QWidget *widget, QWidget *beside = nullptr, int stretch = 0,
               unsigned options = 0);
    // The cells of the next control or layout: the one placeNext gave, or the next of the filled rows, or
    // the next row of the filled column (in spanNext's column and span, else this many columns).
    TGridCell takeCell(int columnSpan);

    // The grid cell the next control takes; advances one column or one row.
    std::pair<int, int> nextCell();

    QWidget *FParent;
    QLayout *FLayout;
    int FRow = 0;
    int FColumn = 0;
    int FRowWidth = 0;
    // Set by spanNext for the next control only.
    int FSpanColumn = -1;
    int FSpan = 1;
    // Set by placeNext for the next control only.
    std::optional<TGridCell> FPlacedCell;
};

// Reads and writes a page's controls through their ids, so that handlers need no widget members. A control
// that is not there (yet) is a fault of the page and throws std::logic_error.
class TPageControls final
{
public:
    explicit TPageControls(const QWidget *root)
        : FRoot(root)
    {
    }

    template <class TWidget>
    TWidget *get(TControlId<TWidget> id) const
    {
        return checked<TWidget>(find(id.name), id.name);
    }
    QLabel *get(TPictureId id) const { return checked<QLabel>(find(id.name), id.name); }

    // An edit's, memo's, label's or button's text; a combo box's current item text.
    template <class TWidget>
    QString text(TControlId<TWidget> id) const
    {
        return textOf(get(id));
    }
    template <class TWidget>
    void setText(TControlId<TWidget> id, const QString &text) const
    {
        setTextOf(get(id), text);
    }
    int number(TSpinId id) const { return get(id)->value(); }
    void setNumber(TSpinId id, int value) const { get(id)->setValue(value); }
    template <std::derived_from<QAbstractButton> TButton>
    bool isChecked(TControlId<TButton> id) const
    {
        return get(id)->isChecked();
    }
    template <std::derived_from<QAbstractButton> TButton>
    void setChecked(TControlId<TButton> id, bool checked) const
    {
        get(id)->setChecked(checked);
    }
    int index(TComboId id) const { return get(id)->currentIndex(); }
    void setIndex(TComboId id, int index) const { get(id)->setCurrentIndex(index); }
    // The value the current combo box item carries.
    QVariant itemData(TComboId id) const { return get(id)->currentData(); }
    template <std::derived_from<QDateTimeEdit> TEdit>
    QDate date(TControlId<TEdit> id) const
    {
        return get(id)->date();
    }
    template <std::derived_from<QDateTimeEdit> TEdit>
    void setDate(TControlId<TEdit> id, const QDate &date) const
    {
        get(id)->setDate(date);
    }
    template <std::derived_from<QDateTimeEdit> TEdit>
    QTime time(TControlId<TEdit> id) const
    {
        return get(id)->time();
    }
    template <std::derived_from<QDateTimeEdit> TEdit>
    void setTime(TControlId<TEdit> id, const QTime &time) const
    {
        get(id)->setTime(time);
    }
    QDateTime dateTime(TDateTimeId id) const { return get(id)->dateTime(); }
    template <class TWidget>
    void setEnabled(TControlId<TWidget> id, bool enabled) const
    {
        get(id)->setEnabled(enabled);
    }

private:
    static QString textOf(const QLineEdit *edit) { return edit->text(); }
    static QString textOf(const QPlainTextEdit *memo) { return memo->toPlainText(); }
    static QString textOf(const QComboBox *combo) { return combo->currentText(); }
    static QString textOf(const QLabel *label) { return label->text(); }
    static QString textOf(const QAbstractButton *button) { return button->text(); }
    static void setTextOf(QLineEdit *edit, const QString &text) { edit->setText(text); }
    static void setTextOf(QPlainTextEdit *memo, const QString &text) { memo->setPlainText(text); }
    static void setTextOf(QLabel *label, const QString &text) { label->setText(text); }
    static void setTextOf(QAbstractButton *button, const QString &text) { button->setText(text); }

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
