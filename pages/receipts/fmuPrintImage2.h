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

    TPageControls FControls{this};
};
