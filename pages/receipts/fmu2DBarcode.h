#pragma once

#include "pages/receipts/BarcodePrinting.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QByteArray>
#include <QStringList>

#include <array>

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

    // The controls, each named once.
    static constexpr TComboId cbBarcodeType{"cbBarcodeType"};
    static constexpr TSpinId seBarcodeDataLength{"seBarcodeDataLength"};
    static constexpr TSpinId seStartBlockNumber{"seStartBlockNumber"};
    static constexpr std::array<TSpinId, 5> seParameters{
        {{"seParameter1"}, {"seParameter2"}, {"seParameter3"}, {"seParameter4"}, {"seParameter5"}}};
    // The captions in front of the parameters, renamed so that they can follow the barcode type.
    static constexpr std::array<TLabelId, 5> lblParameters{
        {{"lblParameter1"}, {"lblParameter2"}, {"lblParameter3"}, {"lblParameter4"}, {"lblParameter5"}}};
    static constexpr TComboId cbAlignment{"cbAlignment"};
    static constexpr TCheckId chbCutPaper{"chbCutPaper"};
    static constexpr TCheckId chbDelayedPrint{"chbDelayedPrint"};
    static constexpr TEditId edtFileStatus{"edtFileStatus"};
    static constexpr TEditId edtBarcode{"edtBarcode"};
    TPageControls FControls{this};
    QList<QStringList> FParameters;
    QByteArray FData;
};
