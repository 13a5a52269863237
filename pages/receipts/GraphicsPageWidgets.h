#pragma once

#include "core/receipts/PrintModes.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QLabel;

// The five print modes of the graphics pages, in the order the driver gets them.
const QList<PrintMode> &GraphicsPrintModes();

// A picture file read for the page; raises the program's error when the file is no picture.
QImage LoadPictureFile(const QString &fileName);
// The picture shown in its panel.
void ShowPicture(QLabel *panel, const QImage &image);
// The folder the page's file dialogs start in.
QString ProgramFolder();
// "Bitmaps (*.bmp)" first, then every picture format the program reads.
QString PictureFilter();

// EnableButtons(false) for the body and EnableButtons(true) afterwards, whatever happened; no exception leaves.
void RunWithButtonsDisabled(TPage *page, const std::function<void()> &body);
