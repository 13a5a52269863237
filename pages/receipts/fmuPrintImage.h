#pragma once

#include "pages/receipts/GraphicsPageWidgets.h"
#include "pages/receipts/RasterImage.h"
#include "pages/receipts/RasterLoaders.h"

#include <QImage>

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

private:
    void BuildControls() override;
    void btnOpenFileClick();
    void btnWideLoadImageClick();
    bool wideBuffer() const;
    void monochrome(void (*conversion)(QImage &, const TProgress &), int steps);
    // A loader with the progress bar shown, the Yes/No question and the window kept responsive.
    void runLoader(const std::function<void(TDriver &, const TLoaderHooks &)> &loader);
    void print(int32_t (TDriver::*operation)(), bool withModes, bool withScale);

    // The controls, each named once.
    static constexpr TPictureId imgImage{"imgImage"};
    static constexpr TLabelId lblImageSize{"lblImageSize"};
    static constexpr TComboId cbGraphBufferType{"cbGraphBufferType"};
    static constexpr TSpinId seFirstLineNumber{"seFirstLineNumber"};
    static constexpr TSpinId seLastLineNumber{"seLastLineNumber"};
    static constexpr TSpinId seVertScale{"seVertScale"};
    static constexpr TSpinId seHorizScale{"seHorizScale"};
    TPageControls FControls{this};
    // Shown only while a picture is converted or loaded; the builder has no progress bar.
    QProgressBar *FProgress = nullptr;
    QImage FImage;
};
