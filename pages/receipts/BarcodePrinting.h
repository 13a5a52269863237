#pragma once

#include "core/CodedItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TZelfa;

// The steps and tables of the barcode pages; the driver or the device encodes every code.

// The last graphics line a barcode page takes.
constexpr int MaxBarcodeLine = 1199;
// What a page waits for the printer around a cut.
constexpr int PrinterPauseMs = 100;

// Feed ten lines on the receipt ribbon and cut; sleeps (ms) around it where a page waits for the printer.
void CutPaper(TZelfa &driver, int sleepBeforeMs = 0, int sleepAfterMs = 0);
// Ten raster lines as wide as font 1 prints.
void PrintMaxWidthLine(TZelfa &driver);
// Ten loaded graphics lines of 80 black bytes, then drawn.
void PrintMaxWidthGraph(TZelfa &driver);

// The printer's own barcode generator: the types in list order.
const TCodedItems &PrinterBarcodeTypes();

struct TBarcodeParams
{
    QString Text;
    QString Barcode;
    int BarcodeType;
};
// The sample sheet of "Печатать все штрих-коды", in print order.
const QList<TBarcodeParams> &SampleBarcodes();
// A separator, the caption and the code; a failed step ends the handler silently.
void PrintBarcode(TZelfa &driver, const TBarcodeParams &params);

// The 2D barcode types in list order; the parameter captions follow the chosen list index.
TCodedItems TwoDBarcodeTypes();
QStringList TwoDBarcodeParameterCaptions(int typeIndex);

struct T2DBarcodeParams
{
    int barcodeType = 0;
    int startBlock = 0;
    int parameters[5] = {0, 0, 6, 0, 2};
    int alignment = 0;
    bool delayedPrint = false;
};
void Set2DBarcodeParams(TZelfa &driver, const T2DBarcodeParams &params);

inline constexpr int BarcodeBlockSize = 64;
// The data into the register block by block (64 bytes each, as spaced hex), numbered from 0.
void LoadBarcodeBlocks(TZelfa &driver, const QByteArray &data);

struct TPDF417Params
{
    int columns = 0;       // 0: the printer chooses
    int rows = 0;
    int moduleWidth = 3;
    int symbolHeight = 3;
    int errorCorrection = 0;
    int alignment = 0;
};
// Sends the file's bytes and the symbol parameters, then prints; a failure ends the handler silently.
void PrintPDF417(TZelfa &driver, const QByteArray &data, const TPDF417Params &params);

// "Файл открыт, длина %d байт".
QString FileOpenedStatus(qsizetype length);
