/*
 * Opens a picture, shows it and can turn it black and white with either of two conversions. It
 * loads the picture into the register's graphics memory with one of four loaders and prints a line
 * range plainly, extended or scaled. FImage is the shared state, and the conversions, the loaders
 * and the one-command load do nothing while it is null. Loaders run through runLoader, which sizes
 * FProgress to the picture height and gives each loader hooks to ask a question, report rows and
 * keep the loop going. print reads the range, scales and mode boxes, and sends only what the
 * chosen command uses.
 */
#include "fmuPrintImage.h"

#include "driver/untDriver.h"
#include "pages/receipts/PrintPageFields.h"
#include "toolkit/Guarded.h"
#include "toolkit/PrintPageWidgets.h"
#include "toolkit/Prompts.h"

#include <QLabel>
#include <QProgressBar>

namespace {

// The model parameter whose value OpenPicture takes as the first graphics line.
constexpr int FirstDrawLineParameter = 27;

} // namespace

TfmPrintImage::TfmPrintImage(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintImage"));
    setWindowTitle(tr("Изображение"));
    BuildControlsOrDefer();
}

void TfmPrintImage::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder image = page.addGroup({{}, "gbImage"}, TLayoutKind::Horizontal);
    // Gives the picture group all spare height of the page.
    page.setStretch(image.parent(), 1);
    TPageBuilder imageLeft = image.addLayout(TLayoutKind::Vertical, 1);
    imageLeft.addRow({.name = imgImage, .options = FieldOption::Stretch});
    imageLeft.addLayout(TLayoutKind::Form).addRows({
        {.name = lblImageSize, .caption = tr("Размер изображения:")},
        {.name = cbGraphBufferType, .caption = tr("Графический буфер:"),
         .items = {tr("Буфер расшир. графики"), tr("Буфер графики 512")}},
    });
    // Created by hand and kept hidden until a conversion or loader needs it.
    FProgress = new QProgressBar(image.parent());
    FProgress->setObjectName(QStringLiteral("pbProgress"));
    FProgress->hide();
    imageLeft.addWidget(FProgress);
    TPageBuilder imageButtons = image.addLayout(TLayoutKind::Vertical);
    // The two conversions get different progress ranges: the picture width for the first and twice
    // the width for the second, passed as steps to monochrome.
    imageButtons.addButtons({
        {"btnOpenFile", tr("Открыть файл"), nullptr, [this] { btnOpenFileClick(); }},
        {"btnMonochrome1", tr("Монохромизировать1"), nullptr, [this] { monochrome(&MonochromeImage, FImage.width()); }},
        {"btnMonochrome2", tr("Монохромизировать2"), nullptr, [this] { monochrome(&MonochromeImage2, 2 * FImage.width()); }},
        {"btnLoadImage", tr("Загрузка изображения"), "LoadLineData",
         [this] {
             // The buffer choice is read before runLoader, so the loader body touches only the
             // driver and the picture.
             const bool wide = wideBuffer();
             runLoader([&](TDriver &d, const TLoaderHooks &hooks) { LoadImageLines(d, FImage, wide, hooks); });
         }},
        {"btnLoadImageEx", tr("Расширенная загрузка"), "LoadLineDataEx",
         [this] {
             const int first = FControls.number(seFirstLineNumber);
             runLoader([&](TDriver &d, const TLoaderHooks &hooks) { LoadImageExtended(d, FImage, first, hooks); });
         }},
        {"btnWideLoadImage", tr("Загрузка одной командой"), "WideLoadLineData", [this] { btnWideLoadImageClick(); }},
        {"btnLoadGraphics512", tr("Загрузка графики 512"), "LoadGraphics512",
         [this] {
             const int first = FControls.number(seFirstLineNumber);
             const bool wide = wideBuffer();
             runLoader([&](TDriver &d, const TLoaderHooks &hooks) { LoadImage512(d, FImage, first, wide, hooks); });
         }},
    });
    imageButtons.addStretch();

    TPageBuilder printing = page.addGroup({{}, "gbPrint"}, TLayoutKind::Horizontal);
    printing.addLayout(TLayoutKind::Form).addRows({
        {.name = seFirstLineNumber, .caption = tr("№ первой строки:"), .hint = "FirstLineNumber", .value = 1,
         .maximum = MaxImageLine},
        {.name = seLastLineNumber, .caption = tr("№ посл. строки:"), .hint = "LastLineNumber", .value = 200,
         .maximum = MaxImageLine},
        {.name = seVertScale, .caption = tr("Коэф. верт. масшт.:"), .hint = "VertScale", .value = 1,
         .minimum = 1, .maximum = 255},
        {.name = seHorizScale, .caption = tr("Коэф. гориз. масшт.:"), .hint = "HorizScale", .value = 1,
         .minimum = 1, .maximum = 255},
    });
    TPageBuilder boxes = printing.addLayout(TLayoutKind::Vertical);
    AddGraphicsModeFields(boxes);
    TPageBuilder printButtons = printing.addLayout(TLayoutKind::Vertical);
    printButtons.addButtons({
        {"btnDraw", tr("Печать изображения"), "Draw", [this] { print(&TDriver::Draw, false, false); }},
        {"btnDrawEx", tr("Расширенная печать"), "DrawEx", [this] { print(&TDriver::DrawEx, true, false); }},
        {"btnDrawScale", tr("Печать с масштабир."), "DrawScale", [this] { print(&TDriver::DrawScale, true, true); }},
        {"btnPrintGraphics512", tr("Печать графики 512"), "PrintGraphics512",
         [this] { print(&TDriver::PrintGraphics512, true, true); }},
    });
    printButtons.addStretch();
}

bool TfmPrintImage::wideBuffer() const
{
    // Index 1, "Буфер графики 512", selects the wide buffer; index 0, the extended graphics
    // buffer, does not.
    return FControls.index(cbGraphBufferType) == 1;
}

void TfmPrintImage::btnOpenFileClick()
{
    const QString fileName = PromptOpenFile(this, ProgramFolder(), PictureFilter());
    if (!fileName.isEmpty())
        OpenPicture(fileName);
}

void TfmPrintImage::btnWideLoadImageClick()
{
    // This load bypasses runLoader, so it checks for a picture itself and shows no progress.
    if (FImage.isNull())
        return;
    const int first = FControls.number(seFirstLineNumber);
    runHandler([&](TDriver &d) { LoadImageAtOnce(d, FImage, first); });
}

void TfmPrintImage::OpenPicture(const QString &fileName)
{
    FImage = LoadPictureFile(fileName);
    ShowPicture(FControls.get(imgImage), FImage);
    FControls.setText(lblImageSize, QStringLiteral("%1x%2").arg(FImage.width()).arg(FImage.height()));
    // The height is taken before runHandler so the body only computes the range from it.
    const int height = FImage.height();
    runHandler([&](TDriver &d) {
        d.put_ModelParamNumber(FirstDrawLineParameter);
        // If the parameter cannot be read, both line numbers keep their current values.
        if (d.ReadModelParamValue() != 0)
            return;
        const int first = d.get_ModelParamValue().toInt();
        FControls.setNumber(seFirstLineNumber, first);
        // last = height + first - 1. For example, a 200-line picture gives 1..200 when first is 1,
        // and 10..209 when first is 10.
        FControls.setNumber(seLastLineNumber, height + first - 1);
    });
}

void TfmPrintImage::monochrome(void (*conversion)(QImage &, const TProgress &), int steps)
{
    if (FImage.isNull())
        return;
    // The conversion runs with the page's buttons disabled and updates the bar through its
    // progress callback.
    RunWithButtonsDisabled(this, [&] {
        FProgress->setRange(0, steps);
        FProgress->show();
        conversion(FImage, [this](int step) { FProgress->setValue(step); });
        FProgress->hide();
        ShowPicture(FControls.get(imgImage), FImage);
    });
    // Hiding the bar again after the guarded call covers a body that ended before reaching its own
    // hide.
    FProgress->hide();
}

void TfmPrintImage::runLoader(const std::function<void(TDriver &, const TLoaderHooks &)> &loader)
{
    if (FImage.isNull())
        return;
    runHandler([&](TDriver &d) {
        bool stop = false;
        // The local stop flag is never set here and no stop button is given, so a loader stops
        // only through its own hooks.
        TPageLoop loop(this, stop, nullptr);
        // The range is the picture height, because the progress hook reports rows.
        FProgress->setRange(0, FImage.height());
        FProgress->setValue(0);
        FProgress->show();
        const auto ask = [this](const QString &question) {
            return PromptQuestion(this, {.title = ApplicationTitle(), .text = question, .negativeIsDefault = false});
        };
        const TLoaderHooks hooks{ask, [this](int rows) { FProgress->setValue(rows); }, [&loop] { return loop.keepGoing(); }};
        // The destructor hides the bar when the body leaves, whether the loader returns or
        // unwinds.
        struct HideProgress
        {
            QProgressBar *bar;
            ~HideProgress() { bar->hide(); }
        } hide{FProgress};
        loader(d, hooks);
    });
}

void TfmPrintImage::print(int32_t (TDriver::*operation)(), bool withModes, bool withScale)
{
    const QList<PrintModeValue> modes = PrintModeValues(FControls, GraphicsPrintModes());
    const int first = FControls.number(seFirstLineNumber);
    const int last = FControls.number(seLastLineNumber);
    const int vertScale = FControls.number(seVertScale);
    const int horizScale = FControls.number(seHorizScale);
    // Plain Draw gets only the line range. The modes are applied for DrawEx, DrawScale and
    // PrintGraphics512, and the vertical and horizontal scales only for DrawScale and
    // PrintGraphics512.
    runHandler([&](TDriver &d) {
        if (withModes)
            applyPrintModes(d, modes);
        d.put_FirstLineNumber(first);
        d.put_LastLineNumber(last);
        if (withScale) {
            d.put_VertScale(vertScale);
            d.put_HorizScale(horizScale);
        }
        (d.*operation)();
    });
}
