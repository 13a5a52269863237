#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

// "Шрифты": font metrics, a font's character table, the user font (number 9), its hash and reset.
class TfmFont final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFont(QWidget *owner = nullptr);

    // Loads the font file into the register; the memo tells how it went.
    void LoadFontFile(const QString &fileName);

    QSpinBox *seFontType = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QPushButton *btnGetFontMetrics = nullptr;
    QPushButton *btnAllFonts = nullptr;
    QPushButton *btnPrintFont = nullptr;
    QPushButton *btnLoadFont = nullptr;
    QPushButton *btnLoadSmallFont = nullptr;
    QPushButton *btnReadFontHash = nullptr;
    QPushButton *btnResetFont = nullptr;

private:
    void showLines(const QStringList &lines);
};
