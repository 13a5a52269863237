#include "fmuPrintImage.h"

#include "driver/untDriver.h"
#include "pages/receipts/RasterImage.h"
#include "shell/ControlParams.h"
#include "shell/Guarded.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int FirstDrawLineParameter = 27;

} // namespace

TfmPrintImage::TfmPrintImage(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintImage"));
    setWindowTitle(tr("Изображение"));

    auto *gbImage = new QGroupBox(this);
    gbImage->setObjectName(QStringLiteral("gbImage"));
    auto *panel = new QScrollArea(gbImage);
    MarkTransparentContainer(panel);
    imgImage = new QLabel;
    imgImage->setObjectName(QStringLiteral("imgImage"));
    panel->setWidget(imgImage);
    lblImageSize = new QLabel(gbImage);
    lblImageSize->setObjectName(QStringLiteral("lblImageSize"));
    cbGraphBufferType = new QComboBox(gbImage);
    cbGraphBufferType->setObjectName(QStringLiteral("cbGraphBufferType"));
    cbGraphBufferType->addItems({tr("Буфер расшир. графики"), tr("Буфер графики 512")});
    pbProgress = new QProgressBar(gbImage);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->hide();
    auto *imageButtons = new QVBoxLayout;
    btnOpenFile = AddButton(gbImage, imageButtons, "btnOpenFile", tr("Открыть файл"));
    btnMonochrome1 = AddButton(gbImage, imageButtons, "btnMonochrome1", tr("Монохромизировать1"));
    btnMonochrome2 = AddButton(gbImage, imageButtons, "btnMonochrome2", tr("Монохромизировать2"));
    btnLoadImage = AddButton(gbImage, imageButtons, "btnLoadImage", tr("Загрузка изображения"), "LoadLineData");
    btnLoadImageEx = AddButton(gbImage, imageButtons, "btnLoadImageEx", tr("Расширенная загрузка"), "LoadLineDataEx");
    btnWideLoadImage = AddButton(gbImage, imageButtons, "btnWideLoadImage", tr("Загрузка одной командой"), "WideLoadLineData");
    btnLoadGraphics512 = AddButton(gbImage, imageButtons, "btnLoadGraphics512", tr("Загрузка графики 512"), "LoadGraphics512");
    imageButtons->addStretch();
    auto *sizeRow = new QFormLayout;
    sizeRow->addRow(tr("Размер изображения:"), lblImageSize);
    sizeRow->addRow(tr("Графический буфер:"), cbGraphBufferType);
    auto *imageLeft = new QVBoxLayout;
    imageLeft->addWidget(panel, 1);
    imageLeft->addLayout(sizeRow);
    imageLeft->addWidget(pbProgress);
    auto *imageLayout = new QHBoxLayout(gbImage);
    imageLayout->addLayout(imageLeft, 1);
    imageLayout->addLayout(imageButtons);

    auto *gbPrint = new QGroupBox(this);
    gbPrint->setObjectName(QStringLiteral("gbPrint"));
    auto *fields = new QFormLayout;
    seFirstLineNumber = AddSpinBox(gbPrint, fields, "seFirstLineNumber", tr("№ первой строки:"), 0, 65535, 1);
    seFirstLineNumber->setToolTip(QStringLiteral("FirstLineNumber"));
    seLastLineNumber = AddSpinBox(gbPrint, fields, "seLastLineNumber", tr("№ посл. строки:"), 0, 65535, 200);
    seLastLineNumber->setToolTip(QStringLiteral("LastLineNumber"));
    seVertScale = AddSpinBox(gbPrint, fields, "seVertScale", tr("Коэф. верт. масшт.:"), 1, 255, 1);
    seVertScale->setToolTip(QStringLiteral("VertScale"));
    seHorizScale = AddSpinBox(gbPrint, fields, "seHorizScale", tr("Коэф. гориз. масшт.:"), 1, 255, 1);
    seHorizScale->setToolTip(QStringLiteral("HorizScale"));
    auto *boxes = new QVBoxLayout;
    FModes = AddGraphicsModeBoxes(gbPrint, boxes);
    auto *printButtons = new QVBoxLayout;
    btnDraw = AddButton(gbPrint, printButtons, "btnDraw", tr("Печать изображения"), "Draw");
    btnDrawEx = AddButton(gbPrint, printButtons, "btnDrawEx", tr("Расширенная печать"), "DrawEx");
    btnDrawScale = AddButton(gbPrint, printButtons, "btnDrawScale", tr("Печать с масштабир."), "DrawScale");
    btnPrintGraphics512 = AddButton(gbPrint, printButtons, "btnPrintGraphics512", tr("Печать графики 512"), "PrintGraphics512");
    printButtons->addStretch();
    auto *printLayout = new QHBoxLayout(gbPrint);
    printLayout->addLayout(fields);
    printLayout->addLayout(boxes);
    printLayout->addLayout(printButtons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbImage, 1);
    layout->addWidget(gbPrint);

    connect(btnOpenFile, &QPushButton::clicked, this, [this] {
        runGuarded([this] {
            const QString fileName = QFileDialog::getOpenFileName(this, QString(), ProgramFolder(), PictureFilter());
            if (!fileName.isEmpty())
                OpenPicture(fileName);
        }, this);
    });
    connect(btnMonochrome1, &QPushButton::clicked, this, [this] { monochrome(&MonochromeImage, FImage.width()); });
    connect(btnMonochrome2, &QPushButton::clicked, this, [this] { monochrome(&MonochromeImage2, 2 * FImage.width()); });
    connect(btnLoadImage, &QPushButton::clicked, this, [this] {
        const bool wide = wideBuffer();
        runLoader([&](TDriver &d, const TLoaderHooks &hooks) { LoadImageLines(d, FImage, wide, hooks); });
    });
    connect(btnLoadImageEx, &QPushButton::clicked, this, [this] {
        const int first = seFirstLineNumber->value();
        runLoader([&](TDriver &d, const TLoaderHooks &hooks) { LoadImageExtended(d, FImage, first, hooks); });
    });
    connect(btnWideLoadImage, &QPushButton::clicked, this, [this] {
        if (FImage.isNull())
            return;
        const int first = seFirstLineNumber->value();
        runHandler([&](TDriver &d) { LoadImageAtOnce(d, FImage, first); });
    });
    connect(btnLoadGraphics512, &QPushButton::clicked, this, [this] {
        const int first = seFirstLineNumber->value();
        const bool wide = wideBuffer();
        runLoader([&](TDriver &d, const TLoaderHooks &hooks) { LoadImage512(d, FImage, first, wide, hooks); });
    });
    connect(btnDraw, &QPushButton::clicked, this, [this] { print(&TDriver::Draw, false, false); });
    connect(btnDrawEx, &QPushButton::clicked, this, [this] { print(&TDriver::DrawEx, true, false); });
    connect(btnDrawScale, &QPushButton::clicked, this, [this] { print(&TDriver::DrawScale, true, true); });
    connect(btnPrintGraphics512, &QPushButton::clicked, this, [this] { print(&TDriver::PrintGraphics512, true, true); });
}

bool TfmPrintImage::wideBuffer() const
{
    return cbGraphBufferType->currentIndex() == 1;
}

void TfmPrintImage::OpenPicture(const QString &fileName)
{
    FImage = LoadPictureFile(fileName);
    ShowPicture(imgImage, FImage);
    lblImageSize->setText(QStringLiteral("%1x%2").arg(FImage.width()).arg(FImage.height()));
    const int height = FImage.height();
    runHandler([&](TDriver &d) {
        d.put_ModelParamNumber(FirstDrawLineParameter);
        if (d.ReadModelParamValue() != 0)
            return;
        const int first = d.get_ModelParamValue().toInt();
        seFirstLineNumber->setValue(first);
        seLastLineNumber->setValue(height + first - 1);
    });
}

void TfmPrintImage::monochrome(void (*conversion)(QImage &, const TProgress &), int steps)
{
    if (FImage.isNull())
        return;
    RunWithButtonsDisabled(this, [&] {
        pbProgress->setRange(0, steps);
        pbProgress->show();
        conversion(FImage, [this](int step) { pbProgress->setValue(step); });
        pbProgress->hide();
        ShowPicture(imgImage, FImage);
    });
    pbProgress->hide();
}

void TfmPrintImage::runLoader(const std::function<void(TDriver &, const TLoaderHooks &)> &loader)
{
    if (FImage.isNull())
        return;
    runHandler([&](TDriver &d) {
        bool stop = false;
        TPageLoop loop(this, stop, nullptr);
        pbProgress->setRange(0, FImage.height());
        pbProgress->setValue(0);
        pbProgress->show();
        const TLoaderHooks hooks{[this](const QString &question) { return AskYesNo(this, question); },
                                 [this](int rows) { pbProgress->setValue(rows); },
                                 [&loop] { return loop.keepGoing(); }};
        struct HideProgress
        {
            QProgressBar *bar;
            ~HideProgress() { bar->hide(); }
        } hide{pbProgress};
        loader(d, hooks);
    });
}

void TfmPrintImage::print(int32_t (TDriver::*operation)(), bool withModes, bool withScale)
{
    const QList<PrintModeValue> modes = FModes->values(GraphicsPrintModes());
    const int first = seFirstLineNumber->value();
    const int last = seLastLineNumber->value();
    const int vertScale = seVertScale->value();
    const int horizScale = seHorizScale->value();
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
