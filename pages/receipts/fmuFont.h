#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Шрифты": font metrics, a font's character table, the user font (number 9), its hash and reset.
class TfmFont final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFont(QWidget *owner = nullptr);

    // Loads the font file into the register; the memo tells how it went.
    void LoadFontFile(const QString &fileName);

private:
    void BuildControls() override;
    void btnGetFontMetricsClick();
    void btnAllFontsClick();
    void btnLoadFontClick();
    void btnReadFontHashClick();
    void showLines(const QStringList &lines);

    TPageControls FControls{this};
};
