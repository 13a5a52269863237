#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Штрихкод 2": the printer's own barcode generator prints one code or a sample sheet of every type.
class TfmPrintBarcodePrinter final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBarcodePrinter(QWidget *owner = nullptr);
    void Initialize() override;

    QLineEdit *edtBarcode = nullptr;
    QComboBox *cbBarcodeType = nullptr;
    QSpinBox *seBarWidth = nullptr;
    QSpinBox *seLineNumber = nullptr;
    QSpinBox *seHRIFont = nullptr;
    QSpinBox *seHRIPosition = nullptr;
    QCheckBox *chbCutPaper = nullptr;
    QCheckBox *chbPrintMaxWidth = nullptr;
    QPushButton *btnPrintBarcode = nullptr;
    QPushButton *btnPrintAllBarcodes = nullptr;

private:
    // The common parameters, the body's codes, then the cut and the maximal-width line.
    void print(const std::function<void(TDriver &)> &printCodes);
};
