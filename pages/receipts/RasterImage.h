#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

// Rows of a picture as the register's graphics memory takes them, and the two black-and-white rules.

inline constexpr int ExtendedRowBytes = 40; // the extended graphics buffer: 320 dots
inline constexpr int Graphics512RowBytes = 64; // the 512 graphics buffer: 512 dots

// R + G + B.
int ColorToInt(QRgb color);
// R² + G² + B² of the pixel.
int GetPixelColor(const QImage &image, int x, int y);
// The mean of GetPixelColor over all pixels; 0 for an empty picture.
double GetAvColor(const QImage &image);

// One row packed into bytes: column 8k + i is bit i of byte k, 1 for a black pixel (colour value 0).
// 40 bytes, or 64 when wide; trimmed to at most ceiling(width / 8) bytes.
QByteArray GetLineData(const QImage &image, int row, bool wide, bool trim);
// The rows first .. first + count - 1, 40 bytes each, concatenated.
QByteArray GetRowsData(const QImage &image, int first, int count);

// Progress is told a step number after each column.
using TProgress = std::function<void(int step)>;
// Black where the pixel is darker than the picture's mean (one step per column).
void MonochromeImage(QImage &image, const TProgress &progress = {});
// Black where the eight neighbours are brighter than eight times the pixel (two steps per column);
// the last column and row end white, the first column and row keep their colours until the marking.
void MonochromeImage2(QImage &image, const TProgress &progress = {});

// A block of the 512 loader: picture rows counted from 1.
struct TBlockData
{
    QByteArray data;
    bool isLast = false;
    int rowCount = 0;
};
TBlockData GetBlockData(const QImage &image, bool wide, int firstRow, int maxRows);

// Bytes as the driver's text properties carry them: one character per byte.
QString BytesToLineData(const QByteArray &bytes);
