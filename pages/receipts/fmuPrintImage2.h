#pragma once

#include "pages/receipts/GraphicsPageWidgets.h"

// "Изображение из файла": the driver itself loads a picture file into the graphics memory.
class TfmPrintImage2 final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintImage2(QWidget *owner = nullptr);

    // Shows the picture and puts its name into "Файл:".
    void OpenPicture(const QString &fileName);

private:
    void BuildControls() override;
    void btnOpenClick();
    void btnLoadImageClick();
    void print(bool extended);

    // The controls, each named once.
    static constexpr TEditId edtFileName{"edtFileName"};
    static constexpr TPictureId imgImage{"imgImage"};
    static constexpr TCheckId chbCenterImage{"chbCenterImage"};
    static constexpr TCheckId chbShowProgress{"chbShowProgress"};
    static constexpr TSpinId seFirstLineNumber{"seFirstLineNumber"};
    static constexpr TSpinId seLastLineNumber{"seLastLineNumber"};
    TPageControls FControls{this};
};
