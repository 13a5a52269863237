/*
 * Has the driver load a picture file itself. The page only shows the picture, passes the file name
 * with the centring and progress flags, and copies back the first and last line numbers that the
 * driver holds after loading. Printing sends that line range with Draw, or applies the graphics
 * modes first and uses DrawEx.
 */
#include "fmuPrintImage2.h"

#include "driver/untDriver.h"
#include "pages/receipts/PrintPageFields.h"
#include "toolkit/Prompts.h"

#include <QDir>
#include <QLabel>

namespace {

// Longest text accepted in the file name field.
constexpr int MaxFileNameLength = 4096;

} // namespace

TfmPrintImage2::TfmPrintImage2(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintImage2"));
    setWindowTitle(tr("Изображение из файла"));
    BuildControlsOrDefer();
}

void TfmPrintImage2::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder fileRow = page.addLayout(TLayoutKind::Horizontal);
    fileRow.addRow({.name = "edtFileName", .caption = tr("Файл:"), .hint = "FileName", .maximum = MaxFileNameLength,
                    .options = FieldOption::Stretch});
    fileRow.addButtons({{"btnOpen", tr("Открыть"), nullptr, [this] { btnOpenClick(); }}});
    page.addRow({.name = "imgImage", .kind = TFieldKind::Picture, .options = FieldOption::Stretch});

    TPageBuilder bottom = page.addLayout(TLayoutKind::Horizontal);
    bottom.addLayout(TLayoutKind::Form).addRows({
        {.name = "chbCenterImage", .kind = TFieldKind::Check, .caption = tr("Центрировать"), .hint = "CenterImage", .value = true},
        {.name = "chbShowProgress", .kind = TFieldKind::Check, .caption = tr("Прогресс"), .hint = "ShowProgress", .value = false},
        {.name = "seFirstLineNumber", .kind = TFieldKind::Spin, .caption = tr("Номер первой строки:"), .hint = "FirstLineNumber",
         .value = 1, .maximum = MaxImageLine},
        {.name = "seLastLineNumber", .kind = TFieldKind::Spin, .caption = tr("Номер последней строки:"),
         .hint = "LastLineNumber", .value = 200, .maximum = MaxImageLine},
    });
    TPageBuilder boxes = bottom.addLayout(TLayoutKind::Vertical);
    AddGraphicsModeFields(boxes);
    TPageBuilder buttons = bottom.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnLoadImage", tr("Загрузить из файла"), "LoadImage", [this] { btnLoadImageClick(); }},
        {"btnDraw", tr("Печать"), "Draw", [this] { print(false); }},
        {"btnDrawEx", tr("Расширенная печать"), "DrawEx", [this] { print(true); }},
    });
    buttons.addStretch();
}

void TfmPrintImage2::btnOpenClick()
{
    const QString current = FControls.text("edtFileName");
    // An empty field starts the dialog in the program folder. A relative name is joined to that
    // folder, so "logo.bmp" opens at ProgramFolder()/logo.bmp, and an absolute name is used as it
    // stands.
    const QString start = current.isEmpty() ? ProgramFolder() : QDir(ProgramFolder()).filePath(current);
    const QString fileName = PromptOpenFile(this, start, PictureFilter());
    if (!fileName.isEmpty())
        OpenPicture(fileName);
}

void TfmPrintImage2::OpenPicture(const QString &fileName)
{
    // The picture is only displayed and not kept; the load reads the file again through the name
    // in the field.
    ShowPicture(FControls.get<QLabel>("imgImage"), LoadPictureFile(fileName));
    FControls.setText("edtFileName", fileName);
}

void TfmPrintImage2::btnLoadImageClick()
{
    const bool showProgress = FControls.isChecked("chbShowProgress");
    const bool center = FControls.isChecked("chbCenterImage");
    const QString fileName = FControls.text("edtFileName");
    // The flags and the file name are read first. The body sets LineNumber to 1 and passes the
    // flags and the name before LoadImage.
    runHandler([&](TDriver &d) {
        d.put_LineNumber(1);
        d.put_ShowProgress(showProgress);
        d.put_CenterImage(center);
        d.put_FileName(fileName);
        d.LoadImage();
        // Whatever first and last line numbers the driver holds after LoadImage replace the
        // entered ones, so the print buttons use them directly.
        FControls.setNumber("seFirstLineNumber", d.get_FirstLineNumber());
        FControls.setNumber("seLastLineNumber", d.get_LastLineNumber());
    });
}

void TfmPrintImage2::print(bool extended)
{
    const QList<PrintModeValue> modes = PrintModeValues(FControls, GraphicsPrintModes());
    const int first = FControls.number("seFirstLineNumber");
    const int last = FControls.number("seLastLineNumber");
    runHandler([&](TDriver &d) {
        // Only the extended print applies the graphics modes; the plain print sends just the line
        // range.
        if (extended)
            applyPrintModes(d, modes);
        d.put_FirstLineNumber(first);
        d.put_LastLineNumber(last);
        extended ? d.DrawEx() : d.Draw();
    });
}
