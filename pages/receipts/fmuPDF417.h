#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

#include <QByteArray>

class QCheckBox;
class QComboBox;
class QLineEdit;

// "PDF417": a PDF417 code of a file's bytes with explicit symbol parameters.
class TfmPDF417 final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPDF417(QWidget *owner = nullptr);

    void OpenDataFile(const QString &fileName);

    QComboBox *cbColumns = nullptr;
    QSpinBox *seRows = nullptr;
    QComboBox *cbModuleWidth = nullptr;
    QComboBox *cbSymbolHeight = nullptr;
    QSpinBox *seErrorCorrectionLevel = nullptr;
    QComboBox *cbAlignment = nullptr;
    QCheckBox *chbCutPaper = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnCutPaper = nullptr;
    QPushButton *btnOpenFile = nullptr;
    QLineEdit *edtFileStatus = nullptr;

private:
    QByteArray FData;
};
