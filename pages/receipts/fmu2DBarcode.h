#pragma once

#include "pages/receipts/BarcodePrinting.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QByteArray>
#include <QStringList>

// "2D штрихкод": PDF417, DataMatrix, Aztec and QR codes from a string, or from a file loaded block by block.
class Tfm2DBarcode final : public TPage
{
    Q_OBJECT
public:
    explicit Tfm2DBarcode(QWidget *owner = nullptr);
    void UpdatePage() override;

    // Reads the file's bytes as the data to print; the status tells its length.
    void OpenDataFile(const QString &fileName);
    // Shows the parameter captions of the list index; an index without captions changes nothing.
    void SetParams(int typeIndex);

private:
    void BuildControls() override;
    void btnOpenFileClick();
    void btnLoadDataClick();
    void btnPrintFromFileClick();
    void btnPrintFromStringClick();
    T2DBarcodeParams params() const;

    TPageControls FControls{this};
    QList<QStringList> FParameters;
    QByteArray FData;
};
