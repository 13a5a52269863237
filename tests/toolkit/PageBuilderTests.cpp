/*
 * Tests that TPageBuilder turns declarative rows into named, configured Qt controls placed in
 * form, grid, box and nested layouts, and that TPageControls reads and writes them through typed
 * ids. Most tests build a page with newPage, add rows, groups, layouts and buttons, then find the
 * widgets by object name or through the layout's own position queries. Others check that handlers
 * run only for changes made after building, that settings round-trip through SaveControlParams and
 * LoadControlParams, and that an id of the wrong kind fails to compile or throws with its name.
 */
#include "toolkit/PageBuilder.h"

#include "tests/support/NamedControls.h"
#include "tests/support/ScriptedPrompts.h"
#include "tests/support/TestEnvironment.h"
#include "toolkit/ControlParams.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

// Delivers an event as the window system does, the hook Qt declares for its tests: only such a wheel event
// goes on to the parents when a widget ignores it.
bool qt_sendSpontaneousEvent(QObject *receiver, QEvent *event)
{
    return QCoreApplication::sendSpontaneousEvent(receiver, event);
}

namespace {

// A page-like widget named as the settings path starts.
std::unique_ptr<QWidget> newPage()
{
    // The page's object name is the first segment of each settings key, as fmTest.edtA in the
    // settings test.
    auto page = std::make_unique<QWidget>();
    page->setObjectName(QStringLiteral("fmTest"));
    return page;
}

QString formCaption(QWidget *page, QWidget *field)
{
    // Assumes the page's top layout is a form; a field without a caption has no label, and that
    // gives an empty string.
    auto *form = qobject_cast<QFormLayout *>(page->layout());
    auto *label = qobject_cast<QLabel *>(form->labelForField(field));
    return label ? label->text() : QString();
}

TEST(PageBuilder, EachRowCreatesItsControlNamedHintedAndFilled)
{
    // Each constexpr id carries the object name, and its type selects the kind of control the
    // builder creates.
    constexpr TEditId edtPrice{"edtPrice"};
    constexpr TEditId edtLong{"edtLong"};
    constexpr TSpinId seCount{"seCount"};
    constexpr TSpinId seOverRange{"seOverRange"};
    constexpr TCheckId chbCut{"chbCut"};
    constexpr TComboId cbTax{"cbTax"};
    constexpr TMemoId mmLines{"mmLines"};
    constexpr TDateId dtpDate{"dtpDate"};
    constexpr TLabelId lblInfo{"lblInfo"};
    auto page = newPage();
    TPageBuilder builder(page.get(), TLayoutKind::Form);
    // Designated initializers fill only the fields a row needs; value holds text, a number, a flag
    // or a date to suit the control.
    builder.addRows({
        {.name = edtPrice, .caption = "Цена:", .hint = "Price", .value = "100", .maximum = 5},
        {.name = edtLong, .value = "123456789", .maximum = 4},
        {.name = seCount, .caption = "Количество:", .value = 7, .minimum = 1, .maximum = 9},
        {.name = seOverRange, .value = 50, .minimum = 1, .maximum = 9},
        {.name = chbCut, .caption = "Отрезка", .hint = "CutType", .value = true},
        {.name = cbTax, .caption = "НДС:", .value = 1, .items = {"a", "b", "c"},
         .itemData = {10, 20, 30}},
        {.name = mmLines, .value = "x\ny", .options = FieldOption::ReadOnly},
        {.name = dtpDate, .value = QDate(2026, 3, 1), .options = FieldOption::CalendarPopup},
        {.name = lblInfo, .value = "Внимание", .options = FieldOption::WordWrap},
    });
    const TPageControls controls(page.get());

    EXPECT_EQ(controls.text(edtPrice), "100");
    EXPECT_EQ(controls.get(edtPrice)->toolTip(), "Price");
    EXPECT_EQ(controls.get(edtPrice)->maxLength(), 5);
    EXPECT_EQ(formCaption(page.get(), controls.get(edtPrice)), "Цена:");
    EXPECT_EQ(controls.text(edtLong), "1234") << "the length limit applies to the default too";
    EXPECT_EQ(controls.number(seCount), 7);
    EXPECT_EQ(controls.get(seCount)->minimum(), 1);
    // 50 lies above the 1..9 range and is clamped to 9 only because the range is set first; with
    // QSpinBox's default 0..99 range still in place, 50 would be accepted.
    EXPECT_EQ(controls.number(seOverRange), 9) << "the range is set before the default";
    EXPECT_TRUE(controls.isChecked(chbCut));
    EXPECT_EQ(controls.text(chbCut), "Отрезка") << "a check box carries its caption itself";
    EXPECT_TRUE(formCaption(page.get(), controls.get(chbCut)).isEmpty());
    EXPECT_EQ(controls.index(cbTax), 1);
    EXPECT_EQ(controls.itemData(cbTax), QVariant(20));
    EXPECT_TRUE(controls.get(mmLines)->isReadOnly());
    EXPECT_EQ(controls.text(mmLines), "x\ny");
    EXPECT_EQ(controls.date(dtpDate), QDate(2026, 3, 1));
    EXPECT_TRUE(controls.get(dtpDate)->calendarPopup());
    EXPECT_TRUE(controls.get(lblInfo)->wordWrap());
}

TEST(PageBuilder, ADigitsOnlyEditDropsOtherKeys)
{
    constexpr TEditId edtINN{"edtINN"};
    auto page = newPage();
    // On an edit, maximum is the length limit: 4 characters here.
    TPageBuilder(page.get(), TLayoutKind::Vertical).addRow({.name = edtINN, .maximum = 4, .options = FieldOption::DigitsOnly});
    auto &edit = Named<QLineEdit>(*page, "edtINN");
    // The letter and the dot are dropped, leaving 7, 7, 0, 1, 2, 3; after 7701 the limit of 4 is
    // reached, so 2 and 3 are refused too.
    for (const QChar key : QStringLiteral("7a7.0123")) {
        // The key code is 0 and only the text is set, so the event carries the character through
        // its text alone.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
        QApplication::sendEvent(&edit, &press);
    }
    EXPECT_EQ(edit.text(), "7701");
}

TEST(PageBuilder, AWheelOverAFieldScrollsThePageUntilTheFieldIsFocused)
{
    constexpr TComboId cbTax{"cbTax"};
    constexpr TSpinId seCount{"seCount"};
    constexpr TDateId dtpDate{"dtpDate"};
    // A 150-pixel area over a page at least 1000 pixels high gives the scroll bar room to move.
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(300, 150);
    // Released because setWidget makes the scroll area own the page.
    auto *page = newPage().release();
    page->setMinimumHeight(1000);
    TPageBuilder builder(page, TLayoutKind::Vertical);
    builder.addRows({
        {.name = cbTax, .items = {"1. НДС 20%", "2. НДС 10%", "3. НДС 0%", "4. БЕЗ НДС"}},
        {.name = seCount, .value = 5, .minimum = 0, .maximum = 10},
        {.name = dtpDate, .value = QDate(2026, 3, 10)},
    });
    builder.addStretch();
    area.setWidget(page);
    area.show();
    area.activateWindow();
    // Focus and wheel delivery need an active window; the wait only bounds a failing run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &area; }, WaitTimeoutMs));

    const TPageControls controls(page);
    const auto value = [&](QWidget *field) -> QVariant {
        if (auto *combo = qobject_cast<QComboBox *>(field))
            return combo->currentIndex();
        if (auto *date = qobject_cast<QDateEdit *>(field))
            return date->date();
        // Whatever is neither a combo nor a date edit is the spin box in this loop.
        return static_cast<QSpinBox *>(field)->value();
    };
    QScrollBar *bar = area.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    for (QWidget *field : std::initializer_list<QWidget *>{controls.get(cbTax), controls.get(seCount), controls.get(dtpDate)}) {
        const std::string name = field->objectName().toStdString();
        // StrongFocus takes focus by tab and click but not by wheel, which the first turn below
        // relies on.
        EXPECT_EQ(field->focusPolicy(), Qt::StrongFocus) << name << ": the wheel does not focus it";
        const auto turnDown = [&] {
            const QPointF inside(5, 5);
            // One downward notch of 120 eighths of a degree, sent as spontaneous so that an
            // ignored event travels on to the scroll area.
            QWheelEvent wheel(inside, field->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            qt_sendSpontaneousEvent(field, &wheel);
        };
        // Focus is cleared and the bar reset each round, so the previous field's focus and
        // scrolling do not carry over.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        bar->setValue(0);
        const QVariant before = value(field);
        turnDown();
        EXPECT_EQ(value(field), before) << name;
        EXPECT_GT(bar->value(), 0) << name << ": the page scrolls instead";

        // Once the field is focused, the same turn must change its value instead of scrolling.
        field->setFocus();
        ASSERT_TRUE(field->hasFocus()) << name;
        turnDown();
        EXPECT_NE(value(field), before) << name << ": a focused field takes the wheel";
    }
}

// The settings keep builder-made controls under the paths the pages used before: an unnamed group adds
// no segment, a named one does, and labels and not-persisted fields are not stored.
TEST(PageBuilder, SettingsKeysAreTheDottedNamesAndSurviveARoundTrip)
{
    constexpr TEditId edtA{"edtA"};
    constexpr TSpinId seB{"seB"};
    constexpr TCheckId chbC{"chbC"};
    constexpr TEditId edtDone{"edtDone"};
    constexpr TLabelId lblNote{"lblNote"};
    QTemporaryDir folder;
    // An INI file in a temporary folder keeps the test apart from any real settings.
    QSettings settings(folder.filePath("s.ini"), QSettings::IniFormat);
    // The page is built twice by the same code, as it would be in two runs of the program, so the
    // second copy can load what the first saved.
    auto build = [] {
        auto page = newPage();
        TPageBuilder builder(page.get(), TLayoutKind::Vertical);
        TPageBuilder frame = builder.addGroup({.title = "Дата"}, TLayoutKind::Form);
        frame.addRow({.name = edtA, .value = "a"});
        // The named group adds gbPrint to its fields' keys; the group above has no name, so edtA
        // sits right under fmTest.
        TPageBuilder named = builder.addGroup({.title = "Печать", .name = {"gbPrint"}}, TLayoutKind::Grid);
        named.addRow({.name = seB, .value = 1, .minimum = 0, .maximum = 100},
                     {.name = chbC, .caption = "C"});
        builder.addRows({
            {.name = edtDone, .value = "0", .options = FieldOption::ReadOnly | FieldOption::NotPersisted},
            {.name = lblNote, .value = "note"},
        });
        return page;
    };

    auto first = build();
    const TPageControls controls(first.get());
    controls.setText(edtA, "changed");
    controls.setNumber(seB, 42);
    controls.setChecked(chbC, true);
    controls.setText(edtDone, "5");
    SaveControlParams("fmTest", first.get(), settings);
    QStringList keys = settings.allKeys();
    // Sorted so the comparison does not depend on the order allKeys returns; lblNote and edtDone
    // must be absent.
    keys.sort();
    EXPECT_EQ(keys, QStringList({"fmTest.edtA", "fmTest.gbPrint.chbC", "fmTest.gbPrint.seB"}));

    auto second = build();
    LoadControlParams("fmTest", second.get(), settings);
    const TPageControls restored(second.get());
    EXPECT_EQ(restored.text(edtA), "changed");
    EXPECT_EQ(restored.number(seB), 42);
    EXPECT_TRUE(restored.isChecked(chbC));
    EXPECT_EQ(restored.text(edtDone), "0");
}

TEST(PageBuilder, HandlersRunOnChangesAndClicksButNotWhileBuilding)
{
    constexpr TEditId edtText{"edtText"};
    constexpr TSpinId seNumber{"seNumber"};
    constexpr TCheckId chbFlag{"chbFlag"};
    constexpr TComboId cbList{"cbList"};
    constexpr TTimeId dtpTime{"dtpTime"};
    auto page = newPage();
    QStringList calls;
    TPageBuilder builder(page.get(), TLayoutKind::Form);
    builder.addRows({
        {.name = edtText, .value = "start", .onChange = [&] { calls << "text"; }},
        {.name = seNumber, .value = 3, .minimum = 0, .maximum = 9, .onChange = [&] { calls << "number"; }},
        {.name = chbFlag, .value = true, .onChange = [&] { calls << "flag"; }},
        {.name = cbList, .value = 1, .items = {"a", "b"}, .onChange = [&] { calls << "list"; }},
        {.name = dtpTime, .value = QTime(10, 0), .onChange = [&] { calls << "time"; }},
    });
    const QList<QPushButton *> buttons = builder.addButtons({
        {.name = "btnGo", .caption = "Пуск", .hint = "Beep", .onClick = [&] { calls << "go"; }},
    });
    // Every row was given a starting value, yet no handler ran, so the values set while building
    // do not count as changes.
    EXPECT_TRUE(calls.isEmpty());

    const TPageControls controls(page.get());
    controls.setText(edtText, "new");
    controls.setNumber(seNumber, 4);
    controls.setChecked(chbFlag, false);
    controls.setIndex(cbList, 0);
    controls.setTime(dtpTime, QTime(11, 0));
    Click(*page, "btnGo");
    // The calls follow the order of the setters and the click, one call for each.
    EXPECT_EQ(calls, QStringList({"text", "number", "flag", "list", "time", "go"}));
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->toolTip(), "Beep");
    EXPECT_EQ(buttons.first()->text(), "Пуск");
}

TEST(PageBuilder, AHandlerErrorIsShownOnceAndDoesNotLeaveTheSlot)
{
    constexpr TCheckId chbFlag{"chbFlag"};
    // ScriptedPrompts takes the error messages the builder shows, so the test can read them back.
    ScriptedPrompts prompts;
    auto page = newPage();
    TPageBuilder builder(page.get(), TLayoutKind::Vertical);
    builder.addRow({.name = chbFlag, .onChange = [] { throw std::runtime_error("broken"); }});
    builder.addButtons({{.name = "btnGo", .onClick = [] { throw std::runtime_error("refused"); }}});
    // Each exception has to be caught inside the slot and shown; the list of two proves each was
    // shown exactly once.
    Named<QCheckBox>(*page, "chbFlag").setChecked(true);
    Click(*page, "btnGo");
    EXPECT_EQ(prompts.errors(), QStringList({"broken", "refused"}));
}

TEST(PageBuilder, AGridFillsAColumnWithCaptionsInFrontAndPairsSideBySide)
{
    constexpr TDateId dtpDate{"dtpDate"};
    constexpr TEditId edtPrice{"edtPrice"};
    constexpr TCheckId chbRandom{"chbRandom"};
    auto page = newPage();
    TPageBuilder builder(page.get(), TLayoutKind::Grid);
    builder.addRow({.name = dtpDate});
    // Two controls on one row: the caption takes column 0, the edit column 1, the check box column
    // 2; the captionless date on row 0 sits in column 0.
    builder.addRow({.name = edtPrice, .caption = "Цена:"}, {.name = chbRandom});
    // The buttons then run down column 3 from row 0, one per row.
    builder.moveToColumn(3);
    builder.addButtons({{.name = "btnA"}, {.name = "btnB"}});
    auto *grid = qobject_cast<QGridLayout *>(page->layout());
    ASSERT_NE(grid, nullptr);
    const auto cell = [grid](int row, int column) {
        QLayoutItem *item = grid->itemAtPosition(row, column);
        return item ? item->widget() : nullptr;
    };
    EXPECT_EQ(cell(0, 0), &Named(*page, "dtpDate"));
    ASSERT_NE(qobject_cast<QLabel *>(cell(1, 0)), nullptr);
    EXPECT_EQ(qobject_cast<QLabel *>(cell(1, 0))->text(), "Цена:");
    EXPECT_EQ(cell(1, 1), &Named(*page, "edtPrice"));
    EXPECT_EQ(cell(1, 2), &Named(*page, "chbRandom"));
    EXPECT_EQ(cell(0, 3), &Named(*page, "btnA"));
    EXPECT_EQ(cell(1, 3), &Named(*page, "btnB"));
}

TEST(PageBuilder, ABoxGivesTheSpareRoomToStretchedRowsAndLayoutsAndFramesAPicture)
{
    constexpr TEditId edtFile{"edtFile"};
    constexpr TPictureId imgImage{"imgImage"};
    constexpr TEditId edtInside{"edtInside"};
    auto page = newPage();
    TPageBuilder builder(page.get(), TLayoutKind::Horizontal);
    builder.addRow({.name = edtFile, .caption = "Файл:", .options = FieldOption::Stretch});
    builder.addRow({.name = imgImage, .options = FieldOption::Stretch});
    // A nested layout added with stretch 1 shares the spare room; the second one, added without
    // it, keeps 0.
    builder.addLayout(TLayoutKind::Vertical, 1).addRow({.name = edtInside});
    builder.addLayout(TLayoutKind::Vertical).addButtons({{.name = "btnOpen"}});
    auto *box = qobject_cast<QBoxLayout *>(page->layout());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 5);
    // The caption, the edit, the picture's frame, the stretched layout, the button column.
    EXPECT_EQ(box->itemAt(1)->widget(), &Named(*page, "edtFile"));
    const QList<int> stretches{box->stretch(0), box->stretch(1), box->stretch(2), box->stretch(3), box->stretch(4)};
    // The caption and the button column keep 0; the stretched edit, the framed picture and the
    // stretched layout get 1 each.
    EXPECT_EQ(stretches, QList<int>({0, 1, 1, 1, 0}));

    auto &picture = Named<QLabel>(*page, "imgImage");
    // The picture is wrapped in an unnamed scroll area, which takes its place and its stretch in
    // the box.
    auto *frame = qobject_cast<QScrollArea *>(box->itemAt(2)->widget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->widget(), &picture);
    EXPECT_TRUE(frame->objectName().isEmpty());
}

TEST(PageBuilder, AFullWidthRowSpansTheCaptionColumnAndAButtonPanelFillsRowsAcross)
{
    constexpr TEditId edtQuantity{"edtQuantity"};
    constexpr TCheckId chbFraction{"chbFraction"};
    constexpr TCheckId chbNarrow{"chbNarrow"};
    constexpr TEditId edtNumber{"edtNumber"};
    auto page = newPage();
    TPageBuilder builder(page.get(), TLayoutKind::Grid);
    builder.addRows({
        {.name = edtQuantity, .caption = "Кол-во:"},
        {.name = chbFraction, .caption = "Дробное", .options = FieldOption::FullWidth},
        {.name = chbNarrow, .caption = "Узкий"},
    });
    // fillRows(3) sets the following buttons three to a row: btnA, btnB and btnC on row 3, and
    // btnD wraps to row 4.
    builder.fillRows(3);
    builder.addButtons({{.name = "btnA"}, {.name = "btnB"}, {.name = "btnC"}, {.name = "btnD"}});
    // The nested layout takes the next free cell of the filled row, column 1 of row 4, with its
    // caption inside it at index 0.
    builder.addLayout(TLayoutKind::Horizontal).addRow({.name = edtNumber, .caption = "№:"});
    builder.addButtons({{.name = "btnE"}});
    auto *grid = qobject_cast<QGridLayout *>(page->layout());
    ASSERT_NE(grid, nullptr);
    const auto spanOf = [grid](QWidget *widget) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        return QList<int>{row, column, columns};
    };
    // The FullWidth row starts in the caption column 0 and spans two columns.
    EXPECT_EQ(spanOf(&Named(*page, "chbFraction")), QList<int>({1, 0, 2}));
    EXPECT_EQ(spanOf(&Named(*page, "chbNarrow")), QList<int>({2, 0, 1})) << "only the marked row spans";
    EXPECT_EQ(spanOf(&Named(*page, "btnA")), QList<int>({3, 0, 1}));
    EXPECT_EQ(spanOf(&Named(*page, "btnC")), QList<int>({3, 2, 1}));
    EXPECT_EQ(spanOf(&Named(*page, "btnD")), QList<int>({4, 0, 1})) << "the fourth button starts the next row";
    EXPECT_EQ(grid->itemAtPosition(4, 1)->layout()->indexOf(&Named(*page, "edtNumber")), 1)
        << "a nested layout takes one cell, its caption in front";
    EXPECT_EQ(spanOf(&Named(*page, "btnE")), QList<int>({4, 2, 1}));
}

TEST(PageBuilder, AStretchedControlTakesItsShareOfABoxOnly)
{
    constexpr TMemoId memCode{"memCode"};
    constexpr TMemoId memResult{"memResult"};
    auto page = newPage();
    TPageBuilder builder(page.get(), TLayoutKind::Vertical);
    QWidget *code = builder.addRow({.name = memCode});
    QWidget *result = builder.addRow({.name = memResult});
    // setStretch on a widget finds it in the box and sets its factor; the other memo stays at 0.
    builder.setStretch(result, 2);
    auto *box = qobject_cast<QBoxLayout *>(page->layout());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->stretch(box->indexOf(code)), 0);
    EXPECT_EQ(box->stretch(box->indexOf(result)), 2);
}

TEST(PageBuilder, ABoxTakesFixedSpacingAndAStretchThatSharesTheRoom)
{
    auto page = newPage();
    TPageBuilder builder(page.get(), TLayoutKind::Vertical);
    builder.addSpacing(24);
    builder.addRow({.name = TMemoId{"memLog"}, .options = FieldOption::Stretch});
    // A spacer with factor 0 takes none of the spare room, so the stretched memo keeps it all.
    builder.addStretch(0);
    auto *box = qobject_cast<QBoxLayout *>(page->layout());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 3);
    QSpacerItem *spacing = box->itemAt(0)->spacerItem();
    ASSERT_NE(spacing, nullptr);
    EXPECT_EQ(spacing->sizeHint().height(), 24);
    // No expanding direction: the spacing is fixed and never grows.
    EXPECT_EQ(spacing->expandingDirections(), Qt::Orientations());
    ASSERT_NE(box->itemAt(2)->spacerItem(), nullptr);
    EXPECT_EQ(box->stretch(2), 0) << "the memo keeps the spare room";
    EXPECT_EQ(box->stretch(1), 1);
}

TEST(PageBuilder, RadioButtonsCarryTheirCaptionAndExcludeEachOther)
{
    constexpr TRadioId rbASCII{"rbASCII"};
    constexpr TRadioId rbHEX{"rbHEX"};
    auto page = newPage();
    int changes = 0;
    TPageBuilder(page.get(), TLayoutKind::Form)
        .addRows({
            {.name = rbASCII, .caption = "ASCII", .hint = "Mode", .value = true,
             .onChange = [&] { ++changes; }},
            {.name = rbHEX, .caption = "HEX"},
        });
    const TPageControls controls(page.get());
    // Checking rbASCII as its starting value does not count as a change.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(controls.isChecked(rbASCII));
    EXPECT_EQ(controls.text(rbHEX), "HEX");
    EXPECT_TRUE(formCaption(page.get(), controls.get(rbHEX)).isEmpty());
    EXPECT_EQ(controls.get(rbASCII)->toolTip(), "Mode");
    // The two radios exclude each other: checking HEX unchecks ASCII, which runs ASCII's handler
    // once.
    controls.setChecked(rbHEX, true);
    EXPECT_FALSE(controls.isChecked(rbASCII));
    EXPECT_EQ(changes, 1);
}

// A control reached as a kind it is not does not compile.
template <class TId>
concept ReadsAsNumber = requires(const TPageControls &controls, TId id) { controls.number(id); };
template <class TId>
concept ReadsAsChoice = requires(const TPageControls &controls, TId id) { controls.index(id); };
template <class TId>
concept ReadsAsDate = requires(const TPageControls &controls, TId id) { controls.date(id); };
// These asserts check at compile time that each accessor takes only the ids of its own kind; a
// date read accepts both date and date-time ids.
static_assert(ReadsAsNumber<TSpinId> && !ReadsAsNumber<TEditId> && !ReadsAsNumber<TComboId>);
static_assert(ReadsAsChoice<TComboId> && !ReadsAsChoice<TSpinId>);
static_assert(ReadsAsDate<TDateId> && ReadsAsDate<TDateTimeId> && !ReadsAsDate<TEditId>);

TEST(PageControls, AMissingControlOrTwoIdsOfOneNameFailLoudlyWithTheName)
{
    constexpr TEditId edtName{"edtName"};
    auto page = newPage();
    TPageBuilder(page.get(), TLayoutKind::Form).addRow({.name = edtName});
    const TPageControls controls(page.get());
    // Returns the logic_error's message, or a text that contains neither name when nothing was
    // thrown, so the find below then fails.
    const auto messageOf = [](const std::function<void()> &call) -> std::string {
        try {
            call();
        } catch (const std::logic_error &error) {
            return error.what();
        }
        return "nothing thrown";
    };
    // An edit that exists but has no value reads as an empty string, not as an error.
    EXPECT_EQ(controls.text(edtName), QString());
    EXPECT_NE(messageOf([&] { controls.text(TEditId{"edtNope"}); }).find("edtNope"), std::string::npos);
    // A spin id carrying an edit's name finds a control of the wrong class, and the error names
    // it.
    EXPECT_NE(messageOf([&] { controls.number(TSpinId{"edtName"}); }).find("edtName"), std::string::npos);
    EXPECT_NE(messageOf([&] { controls.setIndex(TComboId{"edtName"}, 0); }).find("edtName"), std::string::npos);
}

// The layouts pages used to patch by hand: a span in a grid, a grid's spare row and column, a captionless form
// row in the field column, the caption in front of a field, a hand-made widget in a box.
TEST(PageBuilder, SpansStretchesAndHandMadeWidgetsArePlacedByTheBuilder)
{
    constexpr TEditId edtINN{"edtINN"};
    constexpr TCheckId chbA{"chbA"};
    constexpr TCheckId chbB{"chbB"};
    constexpr TCheckId chbC{"chbC"};
    constexpr TLabelId lblNote{"lblNote"};
    auto page = newPage();
    const TPageControls controls(page.get());
    TPageBuilder builder(page.get(), TLayoutKind::Vertical);
    TPageBuilder fields = builder.addLayout(TLayoutKind::Grid);
    fields.addRow({.name = edtINN, .caption = "ИНН:"});
    // spanNext(1, 2) gives the next item one row and two columns, starting in the field column 1
    // after the caption.
    fields.spanNext(1, 2);
    TPageBuilder boxes = fields.addLayout(TLayoutKind::Grid);
    // The inner grid holds two check boxes a row, so chbC starts row 1.
    boxes.fillRows(2);
    boxes.addRows({{.name = chbA}, {.name = chbB}, {.name = chbC}});
    fields.spanNext(1, 2);
    fields.addRow({.name = lblNote});
    // On a grid the stretch goes to the row after the last one: rows 0, 1 and 2 hold the INN, the
    // boxes and the note, so row 3 takes it.
    fields.addStretch();
    // Column 2, the second column the spans cover, takes the spare width.
    fields.setColumnStretch(2, 1);
    auto *grid = qobject_cast<QGridLayout *>(fields.layout());
    ASSERT_NE(grid, nullptr);
    const auto placeOf = [grid](QLayoutItem *item) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(item), &row, &column, &rows, &columns);
        return QList<int>{row, column, columns};
    };
    EXPECT_EQ(placeOf(grid->itemAtPosition(1, 1)), QList<int>({1, 1, 2})) << "the boxes span the control columns";
    EXPECT_EQ(grid->itemAtPosition(1, 1)->layout(), boxes.layout());
    EXPECT_EQ(placeOf(grid->itemAtPosition(2, 1)), QList<int>({2, 1, 2}));
    EXPECT_EQ(grid->itemAtPosition(2, 1)->widget(), controls.get(lblNote));
    auto *boxGrid = qobject_cast<QGridLayout *>(boxes.layout());
    EXPECT_EQ(boxGrid->itemAtPosition(1, 0)->widget(), controls.get(chbC)) << "two boxes a row";
    EXPECT_EQ(grid->rowStretch(3), 1) << "the row below the last takes the spare room";
    EXPECT_EQ(grid->columnStretch(2), 1);
    ASSERT_NE(fields.captionOf(controls.get(edtINN)), nullptr);
    EXPECT_EQ(qobject_cast<QLabel *>(fields.captionOf(controls.get(edtINN)))->text(), "ИНН:");
    EXPECT_EQ(fields.captionOf(controls.get(lblNote)), nullptr);

    TPageBuilder form = builder.addLayout(TLayoutKind::Form);
    constexpr TDateId dtpDate{"dtpDate"};
    constexpr TTimeId dtpTime{"dtpTime"};
    form.addRow({.name = dtpDate, .caption = "Дата:"});
    form.addRow({.name = dtpTime, .options = FieldOption::FieldColumn});
    auto *formLayout = qobject_cast<QFormLayout *>(form.layout());
    // The role starts as SpanningRole, so the check shows that getWidgetPosition actually set it.
    QFormLayout::ItemRole role = QFormLayout::SpanningRole;
    int row = -1;
    formLayout->getWidgetPosition(controls.get(dtpTime), &row, &role);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(role, QFormLayout::FieldRole) << "under the date, not across the caption column";

    auto *handMade = new QLabel("progress", page.get());
    // A hand-made widget joins the box with a stretch factor, as a builder row would.
    builder.addWidget(handMade, 1);
    TPageBuilder nested = builder.addLayout(TLayoutKind::Horizontal);
    // setStretch also takes a nested builder and sets the factor of its layout, here the last item
    // of the box.
    builder.setStretch(nested, 2);
    auto *box = qobject_cast<QBoxLayout *>(page->layout());
    EXPECT_EQ(box->stretch(box->indexOf(handMade)), 1);
    EXPECT_EQ(box->stretch(box->count() - 1), 2);
}

// A page names the cells of a control as it adds it; the rows the builder fills go on as if it were not there.
TEST(PageBuilder, APlacedControlTakesItsCellsWhileTheFilledRowsGoOnAsWithoutIt)
{
    constexpr TEditId edtTime{"edtTime"};
    auto page = newPage();
    TPageBuilder builder(page.get(), TLayoutKind::Grid);
    builder.addButtons({{.name = "btnA"}});
    // placeNext(row, column, rows, columns) fixes the cells of the next item: the vertical layout
    // takes rows 0 and 1 of column 1.
    builder.placeNext(0, 1, 2, 1);
    TPageBuilder modes = builder.addLayout(TLayoutKind::Vertical);
    builder.addButtons({{.name = "btnB"}});
    // The edTime row covers row 2, columns 0 to 2; its caption takes column 0, leaving the edit
    // two columns.
    builder.placeNext(2, 0, 1, 3);
    builder.addRow({.name = edtTime, .caption = "Время:"});
    // Filling restarts at column 0, row 3.
    builder.moveToColumn(0, 3);
    builder.fillRows(2);
    builder.addButtons({{.name = "btnC"}});
    // With two arguments the placed cell is a single one: btnD lands at row 5, column 1, and btnE
    // resumes the filled row at row 3, column 1, beside btnC.
    builder.placeNext(5, 1);
    builder.addButtons({{.name = "btnD"}, {.name = "btnE"}});
    auto *grid = qobject_cast<QGridLayout *>(page->layout());
    ASSERT_NE(grid, nullptr);
    const auto placeOf = [grid](int index) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        return QList<int>{row, column, rows, columns};
    };
    const auto widgetAt = [&](const char *name) { return placeOf(grid->indexOf(&Named(*page, name))); };
    EXPECT_EQ(widgetAt("btnA"), QList<int>({0, 0, 1, 1}));
    EXPECT_EQ(placeOf(grid->indexOf(modes.layout())), QList<int>({0, 1, 2, 1}));
    // A layout placed in the grid belongs to the page, as a widget placed there would.
    EXPECT_EQ(modes.layout()->parentWidget(), page.get());
    EXPECT_EQ(widgetAt("btnB"), QList<int>({1, 0, 1, 1})) << "the column goes on below the first control";
    auto *caption = qobject_cast<QLabel *>(builder.captionOf(&Named(*page, "edtTime")));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Время:");
    EXPECT_EQ(placeOf(grid->indexOf(caption)), QList<int>({2, 0, 1, 1}));
    EXPECT_EQ(widgetAt("edtTime"), QList<int>({2, 1, 1, 2})) << "the caption takes the first of the columns";
    EXPECT_EQ(widgetAt("btnC"), QList<int>({3, 0, 1, 1}));
    EXPECT_EQ(widgetAt("btnD"), QList<int>({5, 1, 1, 1}));
    EXPECT_EQ(widgetAt("btnE"), QList<int>({3, 1, 1, 1})) << "the filled row goes on where it was";
}

TEST(PageBuilder, AFormPutsANestedRowBehindItsCaptionAndOnlyAFormCan)
{
    constexpr TEditId edtServer{"edtServer"};
    constexpr TLabelId lblTemplates{"lblTemplates"};
    constexpr TComboId cbTemplate{"cbTemplate"};
    auto page = newPage();
    const TPageControls controls(page.get());
    TPageBuilder form(page.get(), TLayoutKind::Form);
    form.addRow({.name = edtServer, .caption = "Сервер:"});
    // The caption label is given the id, so it can be found by name and read as text; without an
    // id, as below, the caption has no name.
    TPageBuilder row = form.addCaptionedLayout("Шаблоны:", TLayoutKind::Horizontal, lblTemplates);
    row.addRow({.name = cbTemplate});
    row.addButtons({{.name = "btnOpen"}});
    TPageBuilder unnamed = form.addCaptionedLayout("Ещё:", TLayoutKind::Vertical);
    auto *layout = qobject_cast<QFormLayout *>(form.layout());
    ASSERT_NE(layout, nullptr);
    // Three rows: the server, the templates row and the unnamed one.
    ASSERT_EQ(layout->rowCount(), 3);
    EXPECT_EQ(layout->itemAt(1, QFormLayout::LabelRole)->widget(), controls.get(lblTemplates));
    EXPECT_EQ(controls.text(lblTemplates), "Шаблоны:");
    EXPECT_EQ(layout->itemAt(1, QFormLayout::FieldRole)->layout(), row.layout());
    EXPECT_EQ(row.layout()->parentWidget(), page.get());
    EXPECT_EQ(row.layout()->indexOf(controls.get(cbTemplate)), 0);
    EXPECT_EQ(row.layout()->indexOf(&Named(*page, "btnOpen")), 1);
    auto *unnamedCaption = qobject_cast<QLabel *>(layout->itemAt(2, QFormLayout::LabelRole)->widget());
    ASSERT_NE(unnamedCaption, nullptr);
    EXPECT_EQ(unnamedCaption->text(), "Ещё:");
    EXPECT_TRUE(unnamedCaption->objectName().isEmpty());
    EXPECT_EQ(layout->itemAt(2, QFormLayout::FieldRole)->layout(), unnamed.layout());

    TPageBuilder grid = form.addLayout(TLayoutKind::Grid);
    // Only a form has a caption column, so a grid refuses a captioned layout with logic_error.
    EXPECT_THROW(grid.addCaptionedLayout("Шаблоны:", TLayoutKind::Horizontal), std::logic_error);
}

TEST(PageBuilder, NumberedIdsNameEachNumberAfterThePrefix)
{
    // 101 ids, numbered 0 to 100, each named as the prefix followed by the number in decimal
    // without padding.
    constexpr auto &ids = NumberedIds<TCheckId, "chkBit", 101>;
    // The cases cross each change in digit count, 9 to 10 and 99 to 100, and include the last id.
    const std::pair<int, const char *> cases[] = {
        {0, "chkBit0"}, {9, "chkBit9"}, {10, "chkBit10"}, {31, "chkBit31"}, {99, "chkBit99"}, {100, "chkBit100"}};
    for (const auto &[number, name] : cases)
        EXPECT_STREQ(ids.at(number).name, name);
    EXPECT_EQ(ids.size(), 101U);
}

} // namespace
