#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The QR code of the text, one pixel per module, black on white, with a quiet zone of two modules.
// A text the encoder cannot take gives a null image.
QImage QrBitmap(const QString &text);
// The bitmap on a white box of the given size: scaled by the box's narrower side, from the top-left corner.
QImage QrBoxImage(const QImage &bitmap, const QSize &box);
