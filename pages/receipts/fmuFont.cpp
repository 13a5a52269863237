/*
 * Builds the fonts page: a font number, a memo for output, and buttons that query font metrics,
 * print a sample, load, hash and reset fonts. Each button reads its inputs from the controls and
 * runs its driver calls inside runHandler, writing results or status into the memo. Loading is
 * shared by two buttons through LoadFontFile, which checks the file size, shows a progress text
 * and reports success or failure when it ends.
 */
#include "fmuFont.h"

#include "core/FileUtils.h"
#include "core/receipts/FontPageLogic.h"
#include "driver/DeviceLimits.h"
#include "driver/untDriver.h"
#include "pages/receipts/GraphicsPageWidgets.h"
#include "toolkit/Prompts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTextCursor>

TfmFont::TfmFont(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFont"));
    setWindowTitle(tr("Шрифты"));
    BuildControlsOrDefer();
}

void TfmFont::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    TPageBuilder left = page.addLayout(TLayoutKind::Vertical, 1);
    left.addLayout(TLayoutKind::Form).addRows({
        {.name = "seFontType", .kind = TFieldKind::Spin, .caption = tr("Номер шрифта:"), .hint = "FontType", .value = 1,
         .maximum = 255},
        {.kind = TFieldKind::Label, .value = tr("* Пользовательский шрифт имеет номер 9")},
    });
    left.addRow({.name = "Memo", .kind = TFieldKind::Memo, .options = FieldOption::NotPersisted | FieldOption::Stretch});
    auto *memo = FControls.get<QPlainTextEdit>("Memo");
    // A fixed-width font keeps the columns of the metric lines aligned.
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnGetFontMetrics", tr("Параметры шрифта"), "GetFontMetrics", [this] { btnGetFontMetricsClick(); }},
        {"btnAllFonts", tr("Параметры шрифтов"), "GetFontMetrics", [this] { btnAllFontsClick(); }},
        {"btnPrintFont", tr("Пробная печать"), "PrintStringWithFont",
         [this] {
             // Read before the handler runs, from the spin box as it stands at the click.
             const int font = FControls.number("seFontType");
             runHandler([&](TDriver &d) { PrintFontSample(d, font); });
         }},
        {"btnLoadFont", tr("Загрузить шрифт...*"), "LoadFont", [this] { btnLoadFontClick(); }},
        {"btnLoadSmallFont", tr("Загрузить мелкий шрифт"), "LoadFont",
         [this] { LoadFontFile(GetSmallFontFileName(ProgramFolder())); }},
        {"btnReadFontHash", tr("Прочитать хэш шрифта"), "ReadFontHash", [this] { btnReadFontHashClick(); }},
        {"btnResetFont", tr("Сбросить шрифт"), "ResetFont", [this] { runHandler([](TDriver &d) { Check(d.ResetFont()); }); }},
    });
    buttons.addStretch();
}

void TfmFont::btnGetFontMetricsClick()
{
    const int font = FControls.number("seFontType");
    runHandler([&](TDriver &d) {
        // The memo is cleared only once the handler runs, and the new lines are appended after it.
        FControls.setText("Memo", QString());
        showLines(FontMetricsLines(d, font));
    });
}

void TfmFont::btnAllFontsClick()
{
    auto *memo = FControls.get<QPlainTextEdit>("Memo");
    runHandler([&](TDriver &d) {
        // Painting is paused while many lines are appended; the guard's destructor turns it back
        // on on any exit, including an exception from AllFontsLines.
        memo->setUpdatesEnabled(false);
        struct ResumeUpdates
        {
            QPlainTextEdit *memo;
            ~ResumeUpdates() { memo->setUpdatesEnabled(true); }
        } resume{memo};
        memo->clear();
        showLines(AllFontsLines(d));
        // After the appends the view returns to the first line.
        memo->moveCursor(QTextCursor::Start);
    });
}

void TfmFont::btnLoadFontClick()
{
    const QString fileName = PromptOpenFile(this, ProgramFolder(), tr("Шрифты (*.spf);;Все файлы (*)"));
    if (!fileName.isEmpty())
        LoadFontFile(fileName);
}

void TfmFont::btnReadFontHashClick()
{
    runHandler([this](TDriver &d) {
        // Cleared first so that a failed read leaves the memo empty rather than showing an earlier
        // hash.
        FControls.setText("Memo", QString());
        Check(d.ReadFontHash());
        FControls.setText("Memo", d.get_FontHashHex());
    });
}

void TfmFont::showLines(const QStringList &lines)
{
    auto *memo = FControls.get<QPlainTextEdit>("Memo");
    for (const QString &line : lines)
        memo->appendPlainText(line);
}

void TfmFont::LoadFontFile(const QString &fileName)
{
    // The size is checked against the device's font memory before any driver call.
    CheckFileSize(fileName, DeviceLimits::FontMemoryBytes);
    auto *memo = FControls.get<QPlainTextEdit>("Memo");
    runHandler([&](TDriver &d) {
        memo->setPlainText(tr("Загрузка шрифта..."));
        // Lets the progress text be painted before the load blocks; user input is left queued
        // meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        bool loaded = false;
        // Its destructor writes the outcome on every exit of the handler. loaded turns true only
        // after Check passes, so an exception from the load leaves the failure text.
        struct Outcome
        {
            QPlainTextEdit *memo;
            const bool &loaded;
            ~Outcome()
            {
                memo->setPlainText(loaded ? TfmFont::tr("Шрифт загружен") : TfmFont::tr("Ошибка загрузки шрифта"));
            }
        } outcome{memo, loaded};
        d.put_FileName(fileName);
        Check(d.LoadFont());
        loaded = true;
    });
}
