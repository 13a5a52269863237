#include "fmuPrintImage2.h"

#include "driver/untDriver.h"
#include "shell/ControlParams.h"
#include "shell/Guarded.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int MaxFileNameLength = 4096;

} // namespace

TfmPrintImage2::TfmPrintImage2(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintImage2"));
    setWindowTitle(tr("Изображение из файла"));

    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    edtFileName->setMaxLength(MaxFileNameLength);
    edtFileName->setToolTip(QStringLiteral("FileName"));
    btnOpen = new QPushButton(tr("Открыть"), this);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(tr("Файл:"), this));
    fileRow->addWidget(edtFileName, 1);
    fileRow->addWidget(btnOpen);

    auto *panel = new QScrollArea(this);
    MarkTransparentContainer(panel);
    imgImage = new QLabel;
    imgImage->setObjectName(QStringLiteral("imgImage"));
    panel->setWidget(imgImage);

    chbCenterImage = new QCheckBox(tr("Центрировать"), this);
    chbCenterImage->setObjectName(QStringLiteral("chbCenterImage"));
    chbCenterImage->setToolTip(QStringLiteral("CenterImage"));
    chbCenterImage->setChecked(true);
    chbShowProgress = new QCheckBox(tr("Прогресс"), this);
    chbShowProgress->setObjectName(QStringLiteral("chbShowProgress"));
    chbShowProgress->setToolTip(QStringLiteral("ShowProgress"));
    auto *fields = new QFormLayout;
    fields->addRow(chbCenterImage);
    fields->addRow(chbShowProgress);
    seFirstLineNumber = AddSpinBox(this, fields, "seFirstLineNumber", tr("Номер первой строки:"), 0, 65535, 1);
    seFirstLineNumber->setToolTip(QStringLiteral("FirstLineNumber"));
    seLastLineNumber = AddSpinBox(this, fields, "seLastLineNumber", tr("Номер последней строки:"), 0, 65535, 200);
    seLastLineNumber->setToolTip(QStringLiteral("LastLineNumber"));
    auto *boxes = new QVBoxLayout;
    FModes = AddGraphicsModeBoxes(this, boxes);
    auto *buttons = new QVBoxLayout;
    btnLoadImage = AddButton(this, buttons, "btnLoadImage", tr("Загрузить из файла"), "LoadImage");
    btnDraw = AddButton(this, buttons, "btnDraw", tr("Печать"), "Draw");
    btnDrawEx = AddButton(this, buttons, "btnDrawEx", tr("Расширенная печать"), "DrawEx");
    buttons->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(fields);
    bottom->addLayout(boxes);
    bottom->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(panel, 1);
    layout->addLayout(bottom);

    connect(btnOpen, &QPushButton::clicked, this, [this] {
        runGuarded([this] {
            const QString start = edtFileName->text().isEmpty() ? ProgramFolder()
                                                                : QDir(ProgramFolder()).filePath(edtFileName->text());
            const QString fileName = QFileDialog::getOpenFileName(this, QString(), start, PictureFilter());
            if (!fileName.isEmpty())
                OpenPicture(fileName);
        }, this);
    });
    connect(btnLoadImage, &QPushButton::clicked, this, &TfmPrintImage2::btnLoadImageClick);
    connect(btnDraw, &QPushButton::clicked, this, [this] { print(false); });
    connect(btnDrawEx, &QPushButton::clicked, this, [this] { print(true); });
}

void TfmPrintImage2::OpenPicture(const QString &fileName)
{
    ShowPicture(imgImage, LoadPictureFile(fileName));
    edtFileName->setText(fileName);
}

void TfmPrintImage2::btnLoadImageClick()
{
    const bool showProgress = chbShowProgress->isChecked();
    const bool center = chbCenterImage->isChecked();
    const QString fileName = edtFileName->text();
    runHandler([&](TDriver &d) {
        d.put_LineNumber(1);
        d.put_ShowProgress(showProgress);
        d.put_CenterImage(center);
        d.put_FileName(fileName);
        d.LoadImage();
        seFirstLineNumber->setValue(d.get_FirstLineNumber());
        seLastLineNumber->setValue(d.get_LastLineNumber());
    });
}

void TfmPrintImage2::print(bool extended)
{
    const QList<PrintModeValue> modes = FModes->values(GraphicsPrintModes());
    const int first = seFirstLineNumber->value();
    const int last = seLastLineNumber->value();
    runHandler([&](TDriver &d) {
        if (extended)
            applyPrintModes(d, modes);
        d.put_FirstLineNumber(first);
        d.put_LastLineNumber(last);
        extended ? d.DrawEx() : d.Draw();
    });
}
