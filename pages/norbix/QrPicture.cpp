/*
 * Turns text into a QR image with libqrencode and fits such an image into a white box of a given
 * size for display.
 */
#include "QrPicture.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace {

// The quiet zone is two modules, one pixel each, on every side.
constexpr int QuietZone = 2;

struct TQrCodeDeleter
{
    // The deleter lets unique_ptr free the encoder's result with QRcode_free on every return path.
    void operator()(QRcode *code) const { QRcode_free(code); }
};

} // namespace

QImage QrBitmap(const QString &text)
{
    const QByteArray data = text.toUtf8();
    // Version 0 and the 8-bit hint let the encoder choose the size and split the text into modes itself.
    const std::unique_ptr<QRcode, TQrCodeDeleter> code(QRcode_encodeString(data.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1));
    if (!code)
        return {};
    // A version-1 code of width 21 becomes a 25-by-25 image.
    const int size = code->width + 2 * QuietZone;
    QImage bitmap(size, size, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                bitmap.setPixel(x + QuietZone, y + QuietZone, qRgb(0, 0, 0));
    return bitmap;
}

QImage QrBoxImage(const QImage &bitmap, const QSize &box)
{
    QImage image(box, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (bitmap.isNull())
        return image;
    // A 200-by-200 box and a 25-pixel bitmap give scale 8 and a 200-pixel picture; smoothing is
    // off so modules keep hard edges.
    const double scale = box.width() < box.height() ? double(box.width()) / bitmap.width()
                                                    : double(box.height()) / bitmap.height();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, int(bitmap.width() * scale), int(bitmap.height() * scale)), bitmap);
    return image;
}
