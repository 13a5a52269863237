#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Штрихкод": the driver draws a linear or 2D barcode as raster lines or as graphics.
class TfmPrintBarcode final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintBarcode(QWidget *owner = nullptr);
    void Initialize() override;

private:
    void BuildControls() override;
    enum class Method { Graph, Line, EAN13 };
    void printBarcode(Method method);

    TPageControls FControls{this};
};
