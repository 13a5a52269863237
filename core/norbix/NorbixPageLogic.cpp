#include "NorbixPageLogic.h"

#include "core/norbix/SbpTypes.h"
#include "driver/untDriver.h"

namespace {

constexpr int FallbackPrintWidth = 40;
constexpr int QrFeedLines = 14;

// Puts a property back when the scope ends, however it ends.
class TBarCodeRestore final
{
public:
    explicit TBarCodeRestore(TZelfa &driver)
        : FDriver(driver), FSaved(driver.get_BarCode())
    {
    }
    ~TBarCodeRestore()
    {
        try {
            FDriver.put_BarCode(FSaved);
        } catch (...) {
            // A destructor must not throw; the failed step already reports why.
        }
    }
    TBarCodeRestore(const TBarCodeRestore &) = delete;
    TBarCodeRestore &operator=(const TBarCodeRestore &) = delete;

private:
    TZelfa &FDriver;
    QString FSaved;
};

void printAndWait(TZelfa &driver, const QString &text)
{
    driver.put_StringForPrinting(text);
    TDriver::Check(driver.PrintString());
    TDriver::Check(driver.WaitForPrinting());
}

} // namespace

QString NorbixPayStatusLine(int status)
{
    return QStringLiteral("Pay status:%1 [%2]").arg(status).arg(SbpPayStatusText(status));
}

QString CenterText(const QString &text, int width)
{
    if (width < text.size())
        return text;
    return QString((width - text.size()) / 2, QLatin1Char(' ')) + text;
}

int NorbixPrintWidth(TZelfa &driver)
{
    driver.put_FontType(1);
    if (driver.GetFontMetrics() != 0)
        return FallbackPrintWidth;
    const int charWidth = driver.get_CharWidth();
    // A register that answers no character width cannot be divided by; it gets the usual width.
    return charWidth > 0 ? driver.get_PrintWidth() / charWidth : FallbackPrintWidth;
}

void PrintNorbixQr(TZelfa &driver, const QString &qrCode, const QString &sumText)
{
    const TBarCodeRestore restore(driver);
    driver.put_BarCode(qrCode);
    driver.put_BarcodeType(3);
    driver.put_BarcodeStartBlockNumber(0);
    driver.put_BarcodeParameter1(0);
    driver.put_BarcodeParameter2(0);
    driver.put_BarcodeParameter3(7);
    driver.put_BarcodeParameter4(0);
    driver.put_BarcodeParameter5(1);
    driver.put_BarcodeAlignment(0);
    TDriver::Check(driver.LoadAndPrint2DBarcode());
    TDriver::Check(driver.WaitForPrinting());
    printAndWait(driver, QStringLiteral(" "));
    // The receipt is printed in Russian whatever the program's language.
    const QString sumLine = QStringLiteral("Сумма к оплате: ") + sumText + QStringLiteral("руб.");
    driver.put_StringForPrinting(CenterText(sumLine, NorbixPrintWidth(driver)));
    TDriver::Check(driver.PrintString());
    TDriver::Check(driver.WaitForPrinting());
    driver.put_StringQuantity(QrFeedLines);
    TDriver::Check(driver.FeedDocument());
}
