#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <functional>

// "Штрихкод 2": the printer's own barcode generator prints one code or a sample sheet of every type.
class TfmPrintBarcodePrinter final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBarcodePrinter(QWidget *owner = nullptr);
    void Initialize() override;

private:
    void BuildControls() override;
    void btnPrintBarcodeClick();
    // The common parameters, the body's codes, then the cut and the maximal-width line.
    void print(const std::function<void(TDriver &)> &printCodes);

    TPageControls FControls{this};
};
