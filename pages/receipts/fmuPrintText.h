#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

#include <memory>

class QLabel;
class QLineEdit;

// "Текст": single strings in each print mode, a memo printed line by line, the non-fiscal document.
class TfmPrintText final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintText(QWidget *owner = nullptr);
    // "Прервать" is enabled only while its loop runs.
    void EnableButtons(bool value) override;
    void UpdatePage() override;

    QLineEdit *edtStringForPrinting = nullptr;
    QSpinBox *seFontType = nullptr;
    QPlainTextEdit *memText = nullptr;
    QLabel *lblLineCount = nullptr;
    QPushButton *btnPrintString = nullptr;
    QPushButton *btnPrintWideString = nullptr;
    QPushButton *btnPrintStringWithFont = nullptr;
    QPushButton *btnPrintStringWithWrap = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnOpenFile = nullptr;
    QPushButton *btnSaveToFile = nullptr;
    QPushButton *btnOpenNonfiscalDocument = nullptr;
    QPushButton *btnCloseNonFiscalDocument = nullptr;
    std::unique_ptr<TPrintModeBoxes> FModes;

private:
    // The six modes, or the first five (no slip check).
    QList<PrintModeValue> modes(bool withSlipCheck) const;
    void printString(int32_t (TDriver::*operation)(), bool withSlipCheck, bool withFont);
    void btnPrintClick();
    void updateLineCount();

    bool FStop = false;
};
