#pragma once

#include <QByteArray>
#include <QMap>

// What the printer holds for graphics, 2D barcodes and the user font: memory only, lost at power-off.
struct GraphicsMemory
{
    static constexpr int LineCount = 1200;     // raster lines of the graphics memory, numbered from 1
    static constexpr int BlockCount = 256;     // barcode data blocks, numbered from 0
    static constexpr int BlockSize = 64;

    QMap<int, QByteArray> lines;
    QMap<int, QByteArray> barcodeBlocks;
    QByteArray userFont;

    // How many of the lines first .. last hold data.
    int loadedLines(int first, int last) const;
};
