#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

class QLabel;

// "Кодировки": a memo printed line by line and the code-page tables that fill it.
class TfmTestEncoding final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTestEncoding(QWidget *owner = nullptr);
    // "Прервать" is enabled only while its loop runs.
    void EnableButtons(bool value) override;

    QPlainTextEdit *memText = nullptr;
    QLabel *lblLineCount = nullptr;
    QSpinBox *seFontType = nullptr;
    QPushButton *btnPrint = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnLoad = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnCodePage = nullptr;
    QPushButton *btnDeviceCodePage = nullptr;
    QPushButton *btnArmenianText = nullptr;
    QPushButton *btnFont = nullptr;

private:
    void btnPrintClick();
    void showLines(const QStringList &lines);
    void btnFontClick();

    bool FStop = false;
};
