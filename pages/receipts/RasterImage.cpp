/*
 * Turns pictures into the packed bit rows the register's graphics commands take, and reduces
 * colour pictures to black and white. Both black-and-white rules first set an RGB32 copy to pure
 * black or white, then convert it to a one-bit image whose colour 0 is black, which is what
 * GetLineData's black test reads. GetLineData packs one row. GetRowsData and GetBlockData join
 * rows for the loaders; GetBlockData counts rows from 1 and flags the block that reaches the
 * picture's end.
 */
#include "RasterImage.h"

#include <algorithm>
#include <vector>

namespace {

bool isBlack(const QImage &image, int x, int y)
{
    // Alpha is masked off, so only RGB (0,0,0) counts as black; any other colour is packed as
    // white.
    return (image.pixel(x, y) & 0x00FFFFFF) == 0;
}

// The bitmap ends as one bit per pixel, each pixel taking the nearer of black and white.
void markMonochrome(QImage &image)
{
    QImage mono(image.size(), QImage::Format_Mono);
    // Index 0 is black and 1 is white, matching the 0/1 written below.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mono.setPixel(x, y, qGray(image.pixel(x, y)) < 128 ? 0 : 1);
    image = std::move(mono);
}

QImage asRgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;

} // namespace

int ColorToInt(QRgb color)
{
    // Ranges from 0 to 765.
    return qRed(color) + qGreen(color) + qBlue(color);
}

int GetPixelColor(const QImage &image, int x, int y)
{
    const QRgb color = image.pixel(x, y);
    // Ranges from 0 to 195075; e.g. (10, 20, 30) gives 1400.
    return qRed(color) * qRed(color) + qGreen(color) * qGreen(color) + qBlue(color) * qBlue(color);
}

double GetAvColor(const QImage &image)
{
    if (image.width() <= 0 || image.height() <= 0)
        return 0;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += GetPixelColor(image, x, y);
    // The pixel count is taken as a double, so a large width times height cannot overflow int.
    return sum / (double(image.width()) * image.height());
}

QByteArray GetLineData(const QImage &image, int row, bool wide, bool trim)
{
    int size = wide ? Graphics512RowBytes : ExtendedRowBytes;
    if (trim)
        size = std::min(size, (image.width() + 7) / 8);
    QByteArray data(size, '\0');
    // Columns beyond the picture stay 0 (white); columns beyond size * 8 are dropped.
    const int columns = std::min(image.width(), size * 8);
    for (int x = 0; x < columns; ++x)
        if (isBlack(image, x, row))
            data[x / 8] = char(uchar(data[x / 8]) | (1u << (x % 8)));
    return data;
}

QByteArray GetRowsData(const QImage &image, int first, int count)
{
    QByteArray data;
    for (int row = first; row < first + count; ++row)
        data.append(GetLineData(image, row, false, false));
    return data;
}

void MonochromeImage(QImage &image, const TProgress &progress)
{
    if (image.isNull())
        return;
    QImage rgb = asRgb(image);
    const double mean = GetAvColor(rgb);
    for (int x = 0; x < rgb.width(); ++x) {
        for (int y = 0; y < rgb.height(); ++y)
            rgb.setPixel(x, y, mean > GetPixelColor(rgb, x, y) ? Black : White);
        if (progress)
            progress(x + 1);
    }
    image = std::move(rgb);
    markMonochrome(image);
}

void MonochromeImage2(QImage &image, const TProgress &progress)
{
    if (image.isNull())
        return;
    QImage rgb = asRgb(image);
    const int W = rgb.width();
    const int H = rgb.height();
    // One flag per pixel, 0 for white, indexed row by row.
    std::vector<char> black(std::size_t(W) * std::size_t(H), 0);
    const auto at = [&](int x, int y) -> char & { return black[std::size_t(y) * std::size_t(W) + std::size_t(x)]; };
    for (int x = 1; x < W; ++x) {
        for (int y = 1; y < H; ++y) {
            // Column and row 0 are skipped by the loop bounds and the last ones here, so x ± 1 and
            // y ± 1 stay inside the picture.
            if (x == W - 1 || y == H - 1)
                continue;
            int neighbours = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx || dy)
                        neighbours += ColorToInt(rgb.pixel(x + dx, y + dy));
            // Example: a pixel summing 100 among neighbours summing 900 turns black, as 900 > 800.
            at(x, y) = neighbours > 8 * ColorToInt(rgb.pixel(x, y));
        }
        if (progress)
            progress(x);
    }
    for (int x = 1; x < W; ++x) {
        for (int y = 1; y < H; ++y)
            rgb.setPixel(x, y, at(x, y) ? Black : White);
        if (progress)
            progress(W + x);
    }
    image = std::move(rgb);
    markMonochrome(image);
}

TBlockData GetBlockData(const QImage &image, bool wide, int firstRow, int maxRows)
{
    TBlockData block;
    // Example with height 25 and maxRows 10: blocks cover rows 1–10 and 11–20, then 21 gives
    // lastRow 30 ≥ 25, cut to 25, so rows 21–25 come with isLast and rowCount 5.
    int lastRow = firstRow + maxRows - 1;
    if (lastRow >= image.height()) {
        lastRow = image.height();
        block.isLast = true;
    }
    // A zero or negative maxRows returns no data, though isLast may already be set above.
    if (maxRows <= 0)
        return block;
    for (int row = firstRow; row <= lastRow; ++row)
        block.data.append(GetLineData(image, row - 1, wide, true));
    block.rowCount = std::max(0, lastRow - firstRow + 1);
    return block;
}

QString BytesToLineData(const QByteArray &bytes)
{
    // Latin-1 maps each byte 0–255 to the character of the same code, so every byte survives the
    // trip.
    return QString::fromLatin1(bytes);
}
