/*
 * Checks two size limits of the emulated register through the driver. A font file must be
 * non-empty and no larger than the font memory. Data for a 2D barcode is accepted up to a largest
 * length that depends on the barcode type and its correction level, and is refused one character
 * past it. Each test builds its own fixture register and sets driver properties before each call.
 */
#include "driver/DeviceLimits.h"
#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ResultCodes.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(GraphicsOperations, AFontMustFitTheRegistersFontMemory)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    QTemporaryDir folder;
    struct Case
    {
        qint64 size;
        int32_t result;
    };
    // Zero bytes, one byte over the limit and a far larger file are refused, while a file of
    // exactly the limit loads.
    const Case cases[] = {{0, ResultCodes::InvalidParameters},
                          {DeviceLimits::FontMemoryBytes + 1, ResultCodes::InvalidParameters},
                          {qint64(600) * 1024 * 1024, ResultCodes::InvalidParameters},
                          {DeviceLimits::FontMemoryBytes, ResultCodes::Ok}};
    for (const Case &c : cases) {
        // The size goes into the name, so each case writes a file of its own in the temporary
        // folder.
        const QString name = folder.filePath(QStringLiteral("font%1.bin").arg(c.size));
        QFile file(name);
        // Sparse: a refused size is never read.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(c.size));
        file.close();
        driver.put_FileName(name);
        EXPECT_EQ(driver.LoadFont(), c.result) << c.size;
    }
}

TEST(GraphicsOperations, TwoDimensionalDataMustFitTheLargestSymbolAtItsCorrectionLevel)
{
    EmulatorFixture fixture;
    TZelfa driver(fixture.createRegister());
    struct Case
    {
        int32_t type;
        int32_t level;
        qsizetype largest;
    };
    // Each entry gives the largest accepted length for one type and level, so the loop pins both
    // edges: the largest length answers 0 and one more answers InvalidParameters.
    const Case cases[] = {{0, 0, DeviceLimits::Pdf417MaxDataBytes}, {0, 8, 496}, {1, 0, 1556}, {2, 0, 1914},
                          {3, 0, DeviceLimits::QrCodeMaxDataBytes}, {3, 3, 1273}};
    for (const Case &c : cases) {
        driver.put_BarcodeType(c.type);
        driver.put_BarcodeParameter5(c.level);
        driver.put_BarCode(QString(c.largest, QLatin1Char('7')));
        EXPECT_EQ(driver.LoadAndPrint2DBarcode(), 0) << c.type << " level " << c.level;
        driver.put_BarCode(QString(c.largest + 1, QLatin1Char('7')));
        EXPECT_EQ(driver.LoadAndPrint2DBarcode(), ResultCodes::InvalidParameters) << c.type << " level " << c.level;
    }
}
