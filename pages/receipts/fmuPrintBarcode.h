#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Штрихкод": the driver draws a linear or 2D barcode as raster lines or as graphics.
class TfmPrintBarcode final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBarcode(QWidget *owner = nullptr);
    void Initialize() override;

private:
    void BuildControls() override;
    enum class Method { Graph, Line, EAN13 };
    void printBarcode(Method method);

    // The controls, each named once.
    static constexpr TEditId edtBarcode{"edtBarcode"};
    static constexpr TComboId cbBarcodeType{"cbBarcodeType"};
    static constexpr TComboId cbBarcodeAlignment{"cbBarcodeAlignment"};
    static constexpr TComboId cbPrintBarcodeText{"cbPrintBarcodeText"};
    static constexpr TSpinId seBarWidth{"seBarWidth"};
    static constexpr TSpinId seLineNumber{"seLineNumber"};
    static constexpr TSpinId seFirstLineNumber{"seFirstLineNumber"};
    static constexpr TCheckId chbCutPaper{"chbCutPaper"};
    static constexpr TCheckId chbPrintMaxWidth{"chbPrintMaxWidth"};
    static constexpr TCheckId chbLineSwapBytes{"chbLineSwapBytes"};
    TPageControls FControls{this};
};
