#pragma once

#include "pages/receipts/GraphicsPageWidgets.h"
#include "pages/receipts/RasterImage.h"
#include "pages/receipts/RasterLoaders.h"

#include <QImage>

class QComboBox;
class QLabel;
class QProgressBar;

// "Изображение": a picture turned black and white, loaded into the graphics memory by one of four loaders
// and printed plainly, extended or scaled.
class TfmPrintImage final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintImage(QWidget *owner = nullptr);

    // Loads the picture and, when the register tells its first graphics line, sets the line numbers.
    void OpenPicture(const QString &fileName);
    const QImage &Picture() const { return FImage; }

    QLabel *imgImage = nullptr;
    QLabel *lblImageSize = nullptr;
    QComboBox *cbGraphBufferType = nullptr;
    QProgressBar *pbProgress = nullptr;
    QPushButton *btnOpenFile = nullptr;
    QPushButton *btnMonochrome1 = nullptr;
    QPushButton *btnMonochrome2 = nullptr;
    QPushButton *btnLoadImage = nullptr;
    QPushButton *btnLoadImageEx = nullptr;
    QPushButton *btnWideLoadImage = nullptr;
    QPushButton *btnLoadGraphics512 = nullptr;
    QSpinBox *seFirstLineNumber = nullptr;
    QSpinBox *seLastLineNumber = nullptr;
    QSpinBox *seVertScale = nullptr;
    QSpinBox *seHorizScale = nullptr;
    QPushButton *btnDraw = nullptr;
    QPushButton *btnDrawEx = nullptr;
    QPushButton *btnDrawScale = nullptr;
    QPushButton *btnPrintGraphics512 = nullptr;
    std::unique_ptr<TPrintModeBoxes> FModes;

private:
    bool wideBuffer() const;
    void monochrome(void (*conversion)(QImage &, const TProgress &), int steps);
    // A loader with the progress bar shown, the Yes/No question and the window kept responsive.
    void runLoader(const std::function<void(TDriver &, const TLoaderHooks &)> &loader);
    void print(int32_t (TDriver::*operation)(), bool withModes, bool withScale);

    QImage FImage;
};
