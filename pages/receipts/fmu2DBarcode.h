#pragma once

#include "pages/receipts/BarcodePrinting.h"
#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

#include <QByteArray>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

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

    QComboBox *cbBarcodeType = nullptr;
    QSpinBox *seBarcodeDataLength = nullptr;
    QSpinBox *seStartBlockNumber = nullptr;
    QSpinBox *seParameters[5] = {};
    QLabel *lblParameters[5] = {};
    QComboBox *cbAlignment = nullptr;
    QCheckBox *chbCutPaper = nullptr;
    QCheckBox *chbDelayedPrint = nullptr;
    QPushButton *btnOpenFile = nullptr;
    QLineEdit *edtFileStatus = nullptr;
    QPushButton *btnLoadData = nullptr;
    QPushButton *btnPrintFromFile = nullptr;
    QLineEdit *edtBarcode = nullptr;
    QPushButton *btnPrintFromString = nullptr;

private:
    void CreateParameters();
    T2DBarcodeParams params() const;

    QList<QStringList> FParameters;
    QByteArray FData;
};
