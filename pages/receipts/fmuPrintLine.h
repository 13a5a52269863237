#pragma once

#include "pages/receipts/GraphicsPageWidgets.h"

class QCheckBox;
class QLineEdit;

// "Линия": one raster line given in hex, or a solid black line.
class TfmPrintLine final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintLine(QWidget *owner = nullptr);

    QLineEdit *edtLineDataHex = nullptr;
    QSpinBox *seLineNumber = nullptr;
    QCheckBox *chbLineSwapBytes = nullptr;
    QPushButton *btnPrintLine = nullptr;
    QSpinBox *seBlackLineNumber = nullptr;
    QSpinBox *seBlackLineLength = nullptr;
    QPushButton *btnPrintBlackLine = nullptr;
    std::unique_ptr<TPrintModeBoxes> FModes;
};
