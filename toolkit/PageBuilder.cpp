/*
 * Builds form pages from declarative field rows. createField turns a TFieldRow into the widget its
 * kind names, and place puts that widget and its caption into whichever layout type the builder
 * holds. For grids the builder keeps a cursor (FRow, FColumn); spanNext and placeNext steer the
 * next placement only, while moveToColumn and fillRows change it for the placements that follow.
 * Groups and nested layouts come back as new builders, on the group box or on the same parent.
 * TPageControls looks controls up by object name and throws when one is missing.
 */
#include "toolkit/PageBuilder.h"

#include "toolkit/BaseForm.h"
#include "toolkit/ControlParams.h"
#include "toolkit/Guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

QLayout *newLayout(TLayoutKind kind, QWidget *owner)
{
    // Every TLayoutKind has a case; the null return is reached only by a value outside the enum.
    switch (kind) {
    case TLayoutKind::Form:
        return new QFormLayout(owner);
    case TLayoutKind::Grid:
        return new QGridLayout(owner);
    case TLayoutKind::Vertical:
        return new QVBoxLayout(owner);
    case TLayoutKind::Horizontal:
        return new QHBoxLayout(owner);
    }
    return nullptr;
}

TFieldKind kindOf(const TFieldRow &field)
{
    // A field name that carries its own kind decides first, then an explicit row kind; Edit is the
    // default.
    if (const auto kind = field.name.kind())
        return *kind;
    return field.kind.value_or(TFieldKind::Edit);
}

bool has(const TFieldRow &field, unsigned option)
{
    return (field.options & option) != 0;
}

// Every handler the builder connects runs guarded: no exception crosses the Qt frame.
template <class TSender, class TSignal>
void connectHandler(TSender *sender, TSignal signal, const std::function<void()> &handler)
{
    // An empty handler connects nothing. The sender is the context object, so the connection ends
    // with the widget, and a thrown exception is reported with the sender as parent.
    if (handler)
        QObject::connect(sender, signal, sender, [sender, handler] { runGuarded(handler, sender); });
}

// Pages scroll: a wheel turned over a field the user has not focused scrolls the page instead of changing
// the field's value.
class TFocusedWheelFilter final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only wheel events over an unfocused widget are taken; a focused field keeps its normal
        // wheel behaviour.
        if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
            return false;
        // Ignored, the event goes on to the parents, up to the scroll area.
        event->ignore();
        // Returning true keeps the field from acting on the event. Because the event is left
        // unaccepted, Qt still passes it on to the parent widgets.
        return true;
    }
};

void takeWheelOnlyWhenFocused(QWidget *field)
{
    // One filter, owned by the application, is shared by all fields; QPointer lets it be made
    // again if it has been deleted.
    static QPointer<TFocusedWheelFilter> filter;
    if (!filter)
        filter = new TFocusedWheelFilter(QCoreApplication::instance());
    // StrongFocus stops a wheel turn from focusing the field, which would let the next turn change
    // its value.
    field->setFocusPolicy(Qt::StrongFocus);
    field->installEventFilter(filter);
}

QWidget *newEdit(QWidget *parent, const TFieldRow &field)
{
    auto *edit = new QLineEdit(parent);
    // A maximum of 0 or less keeps the edit's default length.
    if (field.maximum > 0)
        edit->setMaxLength(field.maximum);
    edit->setText(field.value.toString());
    edit->setReadOnly(has(field, FieldOption::ReadOnly));
    // DigitsOnly wins when both options are set. NumberKeys also allows dots, e.g. "12.50",
    // without limiting how many.
    if (has(field, FieldOption::DigitsOnly))
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    else if (has(field, FieldOption::NumberKeys))
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edit));
    connectHandler(edit, &QLineEdit::textChanged, field.onChange);
    return edit;
}

QWidget *newSpin(QWidget *parent, const TFieldRow &field)
{
    auto *spin = new QSpinBox(parent);
    // Both bounds at 0 mean no range was given, so QSpinBox keeps its own default. The value is
    // set after the range, so it is clamped into it.
    if (field.minimum != 0 || field.maximum != 0)
        spin->setRange(field.minimum, field.maximum);
    spin->setValue(field.value.toInt());
    takeWheelOnlyWhenFocused(spin);
    connectHandler(spin, &QSpinBox::valueChanged, field.onChange);
    return spin;
}

QWidget *newCheck(QWidget *parent, const TFieldRow &field)
{
    auto *box = new QCheckBox(field.caption, parent);
    box->setChecked(field.value.toBool());
    connectHandler(box, &QCheckBox::toggled, field.onChange);
    return box;
}

QWidget *newRadio(QWidget *parent, const TFieldRow &field)
{
    auto *button = new QRadioButton(field.caption, parent);
    button->setChecked(field.value.toBool());
    connectHandler(button, &QRadioButton::toggled, field.onChange);
    return button;
}

QWidget *newCombo(QWidget *parent, const TFieldRow &field)
{
    auto *combo = new QComboBox(parent);
    for (qsizetype i = 0; i < field.items.size(); ++i)
        combo->addItem(field.items.at(i), field.itemData.value(i));
    // With an invalid value, the first item added stays selected. The handler is connected only
    // afterwards, so the initial selection runs no onChange.
    if (field.value.isValid())
        combo->setCurrentIndex(field.value.toInt());
    takeWheelOnlyWhenFocused(combo);
    connectHandler(combo, &QComboBox::currentIndexChanged, field.onChange);
    return combo;
}

QWidget *newMemo(QWidget *parent, const TFieldRow &field)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setPlainText(field.value.toString());
    memo->setReadOnly(has(field, FieldOption::ReadOnly));
    connectHandler(memo, &QPlainTextEdit::textChanged, field.onChange);
    return memo;
}

QWidget *newDateTime(QWidget *parent, const TFieldRow &field)
{
    QDateTimeEdit *edit = nullptr;
    // Date and Time kinds get their own editors; any other kind reaching here edits both.
    if (kindOf(field) == TFieldKind::Date)
        edit = new QDateEdit(field.value.toDate(), parent);
    else if (kindOf(field) == TFieldKind::Time)
        edit = new QTimeEdit(field.value.toTime(), parent);
    else
        edit = new QDateTimeEdit(field.value.toDateTime(), parent);
    edit->setCalendarPopup(has(field, FieldOption::CalendarPopup));
    takeWheelOnlyWhenFocused(edit);
    connectHandler(edit, &QDateTimeEdit::dateTimeChanged, field.onChange);
    return edit;
}

QWidget *newLabel(QWidget *parent, const TFieldRow &field)
{
    auto *label = new QLabel(field.value.toString(), parent);
    label->setWordWrap(has(field, FieldOption::WordWrap));
    return label;
}

QWidget *newPicture(QWidget *parent, const TFieldRow &field)
{
    auto *area = new QScrollArea(parent);
    // The scroll area adds no path segment, and the inner label carries the field's name, so
    // lookups by name find the label itself.
    MarkTransparentContainer(area);
    auto *picture = new QLabel;
    picture->setObjectName(QLatin1String(field.name.name()));
    area->setWidget(picture);
    return area;
}

} // namespace

TFieldRow CodedCombo(TFieldRow row, const TCodedItems &table)
{
    // Texts become the items and codes the item data, in table order, so a selected index leads to
    // its code through itemData.
    row.kind = TFieldKind::Combo;
    for (const TCodedItem &item : table) {
        row.items.append(item.text);
        row.itemData.append(item.code);
    }
    return row;
}

TPageBuilder::TPageBuilder(QWidget *parent, TLayoutKind kind)
    : TPageBuilder(parent, newLayout(kind, parent))
{
}

TPageBuilder::TPageBuilder(QWidget *parent, QLayout *layout)
    : FParent(parent), FLayout(layout)
{
}

QWidget *TPageBuilder::createField(const TFieldRow &field) const
{
    QWidget *widget = nullptr;
    switch (kindOf(field)) {
    case TFieldKind::Edit:
        widget = newEdit(FParent, field);
        break;
    case TFieldKind::Spin:
        widget = newSpin(FParent, field);
        break;
    case TFieldKind::Check:
        widget = newCheck(FParent, field);
        break;
    case TFieldKind::Radio:
        widget = newRadio(FParent, field);
        break;
    case TFieldKind::Combo:
        widget = newCombo(FParent, field);
        break;
    case TFieldKind::Memo:
        widget = newMemo(FParent, field);
        break;
    case TFieldKind::Date:
    case TFieldKind::Time:
    case TFieldKind::DateTime:
        widget = newDateTime(FParent, field);
        break;
    case TFieldKind::Label:
        widget = newLabel(FParent, field);
        break;
    case TFieldKind::Picture:
        // Pictures return early: their name is already on the inner label, and they get no hint or
        // tag.
        return newPicture(FParent, field);
    }
    widget->setObjectName(QLatin1String(field.name.name()));
    if (field.hint)
        widget->setToolTip(QLatin1String(field.hint));
    // The NotPersisted tag keeps this control, and anything inside it, out of the settings walks.
    if (has(field, FieldOption::NotPersisted))
        ControlTag::set(widget, ControlTag::NotPersisted);
    return widget;
}

std::pair<int, int> TPageBuilder::nextCell()
{
    const std::pair<int, int> cell{FRow, FColumn};
    // Fills rows of FRowWidth cells: with a width of 4, cells go from (0,0) to (0,3), then to
    // (1,0).
    if (++FColumn >= FRowWidth) {
        FColumn = 0;
        ++FRow;
    }
    return cell;
}

TPageBuilder::TGridCell TPageBuilder::takeCell(int columnSpan)
{
    // A cell set by placeNext is used once and then cleared.
    if (FPlacedCell)
        return *std::exchange(FPlacedCell, std::nullopt);
    if (FRowWidth > 0) {
        const auto [row, column] = nextCell();
        return {row, column};
    }
    // Without row filling, each placement takes a new row at FColumn. A pending spanNext overrides
    // the column and span, e.g. spanNext(1,1) puts the next item in column 1 with span 1; then the
    // span resets to 1 and the column override to none.
    TGridCell cell{FRow++, FColumn, 1, columnSpan};
    if (FSpanColumn >= 0) {
        cell.column = std::exchange(FSpanColumn, -1);
        cell.columnSpan = std::exchange(FSpan, 1);
    }
    return cell;
}

void TPageBuilder::place(const QString &caption, QWidget *widget, QWidget *beside, int stretch, unsigned options)
{
    // A form layout takes the caption as its label. A widget beside the field goes with it into a
    // row layout, where the field gets the stretch.
    if (auto *form = qobject_cast<QFormLayout *>(FLayout)) {
        QLayout *row = nullptr;
        if (beside) {
            auto *pair = new QHBoxLayout;
            pair->addWidget(widget, 1);
            pair->addWidget(beside);
            row = pair;
        }
        if (!caption.isEmpty())
            row ? form->addRow(caption, row) : form->addRow(caption, widget);
        else if (options & FieldOption::FieldColumn)
            row ? form->addRow(QString(), row) : form->addRow(QString(), widget);
        else
            row ? form->addRow(row) : form->addRow(widget);
    } else if (auto *grid = qobject_cast<QGridLayout *>(FLayout)) {
        QWidget *label = caption.isEmpty() ? nullptr : new QLabel(caption, FParent);
        // In row-filling mode, the caption, the field and the side widget each take the next cell
        // in turn, so one field may wrap across rows. A placeNext cell overrides this.
        if (FRowWidth > 0 && !FPlacedCell) {
            for (QWidget *cell : {label, widget, beside}) {
                if (!cell)
                    continue;
                const auto [row, column] = nextCell();
                grid->addWidget(cell, row, column);
            }
            return;
        }
        const bool fullWidth = (options & FieldOption::FullWidth) != 0;
        // A caption takes the first column and the field the rest of the span, at least 1. A
        // FullWidth field with no caption and no side widget spans 2, e.g. from column 0 it covers
        // columns 0 and 1.
        TGridCell cell = takeCell(!label && !beside && fullWidth ? 2 : 1);
        if (label) {
            grid->addWidget(label, cell.row, cell.column++, cell.rowSpan, 1);
            cell.columnSpan = std::max(1, cell.columnSpan - 1);
        }
        grid->addWidget(widget, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        if (beside)
            grid->addWidget(beside, cell.row, cell.column + cell.columnSpan, cell.rowSpan, 1);
    } else if (auto *box = qobject_cast<QBoxLayout *>(FLayout)) {
        if (!caption.isEmpty())
            box->addWidget(new QLabel(caption, FParent));
        box->addWidget(widget, stretch);
        if (beside)
            box->addWidget(beside);
    }
}

namespace {

// A check box or radio button carries its caption itself.
QString captionInFront(const TFieldRow &field)
{
    const TFieldKind kind = kindOf(field);
    return kind == TFieldKind::Check || kind == TFieldKind::Radio ? QString() : field.caption;
}

int stretchOf(const TFieldRow &field)
{
    return has(field, FieldOption::Stretch) ? 1 : 0;
}

} // namespace

QWidget *TPageBuilder::addRow(const TFieldRow &field)
{
    QWidget *widget = createField(field);
    place(captionInFront(field), widget, nullptr, stretchOf(field), field.options);
    return widget;
}

QWidget *TPageBuilder::addRow(const TFieldRow &value, const TFieldRow &option)
{
    QWidget *widget = createField(value);
    // The option field is created as the side widget; it gets no caption and no stretch.
    place(captionInFront(value), widget, createField(option));
    return widget;
}

void TPageBuilder::addRows(std::initializer_list<TFieldRow> fields)
{
    for (const TFieldRow &field : fields)
        addRow(field);
}

void TPageBuilder::addPairedRows(std::initializer_list<TFieldPair> pairs)
{
    for (const TFieldPair &pair : pairs)
        addRow(pair.value, pair.option);
}

QList<QPushButton *> TPageBuilder::addButtons(std::initializer_list<TButtonRow> buttons)
{
    QList<QPushButton *> created;
    for (const TButtonRow &row : buttons) {
        auto *button = new QPushButton(row.caption, FParent);
        button->setObjectName(QLatin1String(row.name.name));
        if (row.hint)
            button->setToolTip(QLatin1String(row.hint));
        connectHandler(button, &QPushButton::clicked, row.onClick);
        // Buttons go through place like any field, so in a grid they take cells from the same
        // cursor.
        place({}, button);
        created.append(button);
    }
    return created;
}

TPageBuilder TPageBuilder::addGroup(const TGroupRow &group, TLayoutKind kind)
{
    auto *box = new QGroupBox(group.title, FParent);
    // An unnamed group adds no path segment, so its fields are stored as if they sat in the
    // enclosing container.
    if (group.name.name)
        box->setObjectName(QLatin1String(group.name.name));
    else
        MarkTransparentContainer(box);
    place({}, box);
    // The group's builder owns a new layout on the box; the caller's builder is unchanged.
    return TPageBuilder(box, kind);
}

TPageBuilder TPageBuilder::addLayout(TLayoutKind kind, int stretch)
{
    // The layout is made without an owner and is taken over when it is added below; its widgets
    // still get FParent as their parent.
    QLayout *nested = newLayout(kind, nullptr);
    if (auto *form = qobject_cast<QFormLayout *>(FLayout)) {
        form->addRow(nested);
    } else if (auto *grid = qobject_cast<QGridLayout *>(FLayout)) {
        const TGridCell cell = takeCell(1);
        grid->addLayout(nested, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    } else if (auto *box = qobject_cast<QBoxLayout *>(FLayout)) {
        box->addLayout(nested, stretch);
    }
    return TPageBuilder(FParent, nested);
}

TPageBuilder TPageBuilder::addCaptionedLayout(const QString &caption, TLayoutKind kind, TLabelId captionName)
{
    auto *form = qobject_cast<QFormLayout *>(FLayout);
    // Only a form layout has a label column to put the caption in, so any other layout throws.
    if (!form)
        throw std::logic_error("only a form puts a nested layout behind a caption");
    auto *label = new QLabel(caption, FParent);
    if (captionName.name)
        label->setObjectName(QLatin1String(captionName.name));
    QLayout *nested = newLayout(kind, nullptr);
    form->addRow(label, nested);
    return TPageBuilder(FParent, nested);
}

void TPageBuilder::addWidget(QWidget *widget, int stretch)
{
    place({}, widget, nullptr, stretch);
}

void TPageBuilder::addStretch(int factor)
{
    if (auto *box = qobject_cast<QBoxLayout *>(FLayout))
        box->addStretch(factor);
    else if (auto *grid = qobject_cast<QGridLayout *>(FLayout))
        grid->setRowStretch(grid->rowCount(), factor);
}

void TPageBuilder::addSpacing(int size)
{
    if (auto *box = qobject_cast<QBoxLayout *>(FLayout))
        box->addSpacing(size);
}

void TPageBuilder::addSeparator()
{
    auto *line = new QFrame(FParent);
    line->setFrameShape(QFrame::HLine);
    place({}, line);
}

void TPageBuilder::setStretch(QWidget *widget, int factor)
{
    if (auto *box = qobject_cast<QBoxLayout *>(FLayout))
        box->setStretchFactor(widget, factor);
}

void TPageBuilder::setStretch(const TPageBuilder &nested, int factor)
{
    if (auto *box = qobject_cast<QBoxLayout *>(FLayout))
        box->setStretchFactor(nested.layout(), factor);
}

void TPageBuilder::setColumnStretch(int column, int factor)
{
    if (auto *grid = qobject_cast<QGridLayout *>(FLayout))
        grid->setColumnStretch(column, factor);
}

QWidget *TPageBuilder::captionOf(const QWidget *field) const
{
    // In a form, the layout knows its labels. In a grid, the caption is a QLabel in the cell just
    // left of the field, so a field in column 0 has none.
    if (auto *form = qobject_cast<QFormLayout *>(FLayout))
        return form->labelForField(const_cast<QWidget *>(field));
    auto *grid = qobject_cast<QGridLayout *>(FLayout);
    const int index = grid ? grid->indexOf(field) : -1;
    if (index < 0)
        return nullptr;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QLayoutItem *before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    return before ? qobject_cast<QLabel *>(before->widget()) : nullptr;
}

void TPageBuilder::spanNext(int column, int columnSpan)
{
    // Applies only to the next placement without row filling; takeCell resets it.
    FSpanColumn = column;
    FSpan = columnSpan;
}

void TPageBuilder::placeNext(int row, int column, int rowSpan, int columnSpan)
{
    // Overrides both cursor modes for one placement and leaves the cursor where it was.
    FPlacedCell = TGridCell{row, column, rowSpan, columnSpan};
}

void TPageBuilder::moveToColumn(int column, int row)
{
    // Later placements without row filling continue from this row, in this column.
    FColumn = column;
    FRow = row;
}

void TPageBuilder::fillRows(int columns)
{
    // Turns row filling on from column 0 of the current row; a value of 0 or less turns it off.
    FRowWidth = columns;
    FColumn = 0;
}

QWidget *TPageControls::find(const char *name) const
{
    // The search covers the whole tree under FRoot, so a name repeated below it may give either
    // control.
    auto *widget = FRoot->findChild<QWidget *>(QLatin1String(name));
    if (!widget)
        throw std::logic_error(std::string("the page has no control named ") + name);
    return widget;
}

void TPageControls::wrongKind(const char *name)
{
    throw std::logic_error(std::string("the control is of another kind: ") + name);
}

QFont FixedPitchFont(int pixelSize)
{
    // The style hint lets font matching pick another monospace family when this one is absent; a
    // size of 0 or less keeps the default size.
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}
