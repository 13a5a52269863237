#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Штрихкод": the driver draws a linear or 2D barcode as raster lines or as graphics.
class TfmPrintBarcode final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBarcode(QWidget *owner = nullptr);
    void Initialize() override;

    QLineEdit *edtBarcode = nullptr;
    QComboBox *cbBarcodeType = nullptr;
    QComboBox *cbBarcodeAlignment = nullptr;
    QComboBox *cbPrintBarcodeText = nullptr;
    QSpinBox *seBarWidth = nullptr;
    QSpinBox *seLineNumber = nullptr;
    QSpinBox *seFirstLineNumber = nullptr;
    QCheckBox *chbCutPaper = nullptr;
    QCheckBox *chbPrintMaxWidth = nullptr;
    QCheckBox *chbLineSwapBytes = nullptr;
    QPushButton *btnPrintBarcodeGraph = nullptr;
    QPushButton *btnPrintBarcodeLine = nullptr;
    QPushButton *btnPrintBarCode = nullptr;

private:
    enum class Method { Graph, Line, EAN13 };
    void printBarcode(Method method);
};
