#pragma once

#include "pages/receipts/GraphicsPageWidgets.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// "Изображение из файла": the driver itself loads a picture file into the graphics memory.
class TfmPrintImage2 final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintImage2(QWidget *owner = nullptr);

    // Shows the picture and puts its name into "Файл:".
    void OpenPicture(const QString &fileName);

    QLineEdit *edtFileName = nullptr;
    QLabel *imgImage = nullptr;
    QCheckBox *chbCenterImage = nullptr;
    QCheckBox *chbShowProgress = nullptr;
    QSpinBox *seFirstLineNumber = nullptr;
    QSpinBox *seLastLineNumber = nullptr;
    QPushButton *btnOpen = nullptr;
    QPushButton *btnLoadImage = nullptr;
    QPushButton *btnDraw = nullptr;
    QPushButton *btnDrawEx = nullptr;
    std::unique_ptr<TPrintModeBoxes> FModes;

private:
    void btnLoadImageClick();
    void print(bool extended);
};
