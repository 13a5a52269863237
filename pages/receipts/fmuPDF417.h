#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QByteArray>

// "PDF417": a PDF417 code of a file's bytes with explicit symbol parameters.
class TfmPDF417 final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPDF417(QWidget *owner = nullptr);

    void OpenDataFile(const QString &fileName);

private:
    void BuildControls() override;
    void btnPrintClick();
    void btnOpenFileClick();

    // The controls, each named once.
    static constexpr TComboId cbColumns{"cbColumns"};
    static constexpr TSpinId seRows{"seRows"};
    static constexpr TComboId cbModuleWidth{"cbModuleWidth"};
    static constexpr TComboId cbSymbolHeight{"cbSymbolHeight"};
    static constexpr TSpinId seErrorCorrectionLevel{"seErrorCorrectionLevel"};
    static constexpr TComboId cbAlignment{"cbAlignment"};
    static constexpr TCheckId chbCutPaper{"chbCutPaper"};
    static constexpr TEditId edtFileStatus{"edtFileStatus"};
    TPageControls FControls{this};
    QByteArray FData;
};
