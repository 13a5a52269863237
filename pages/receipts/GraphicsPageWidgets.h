#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;

// The five print modes of the graphics pages, in the order the driver gets them.
const QList<PrintMode> &GraphicsPrintModes();
// "Чековая лента", "Контрольная лента", "ПД" (ticked), "Слип-чек", "Отложенная печать".
std::unique_ptr<TPrintModeBoxes> AddGraphicsModeBoxes(QWidget *parent, QBoxLayout *layout);

// A picture file read for the page; raises the program's error when the file is no picture.
QImage LoadPictureFile(const QString &fileName);
// The picture shown in its panel.
void ShowPicture(QLabel *panel, const QImage &image);
// The folder the page's file dialogs start in.
QString ProgramFolder();
// "Bitmaps (*.bmp)" first, then every picture format the program reads.
QString PictureFilter();

// The Yes/No question after a failed load; tests answer it themselves.
using TYesNoPresenter = std::function<bool(QWidget *parent, const QString &text)>;
bool AskYesNo(QWidget *parent, const QString &text);
void SetYesNoPresenter(TYesNoPresenter presenter);

// EnableButtons(false) for the body and EnableButtons(true) afterwards, whatever happened; no exception leaves.
void RunWithButtonsDisabled(TPage *page, const std::function<void()> &body);

// A named list or check box added to the layout.
QComboBox *AddComboBox(QWidget *page, QFormLayout *layout, const char *name, const QString &caption, const QStringList &items);
QCheckBox *AddCheckBox(QWidget *page, QLayout *layout, const char *name, const QString &text, bool checked);
