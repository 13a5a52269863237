#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Кодировки": a memo printed line by line and the code-page tables that fill it.
class TfmTestEncoding final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTestEncoding(QWidget *owner = nullptr);
    // "Прервать" is enabled only while its loop runs.
    void EnableButtons(bool value) override;

private:
    void BuildControls() override;
    void btnPrintClick();
    void showLines(const QStringList &lines);
    void btnFontClick();
    void updateLineCount();

    TPageControls FControls{this};
    bool FStop = false;
};
