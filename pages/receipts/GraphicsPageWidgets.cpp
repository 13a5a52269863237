#include "GraphicsPageWidgets.h"

#include "driver/Exceptions.h"
#include "shell/Guarded.h"
#include "shell/PrintModeRows.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {

QString modeCaption(const char *text)
{
    return QCoreApplication::translate("TPrintModeBoxes", text);
}

} // namespace

const QList<PrintMode> &GraphicsPrintModes()
{
    static const QList<PrintMode> modes = {PrintMode::ReceiptRibbon, PrintMode::JournalRibbon, PrintMode::SlipDocument,
                                           PrintMode::DelayedPrint, PrintMode::SlipCheck};
    return modes;
}

void AddGraphicsModeRows(TPageBuilder &boxes)
{
    boxes.addRows({
        PrintModeRow(PrintMode::ReceiptRibbon, modeCaption("Чековая лента"), true),
        PrintModeRow(PrintMode::JournalRibbon, modeCaption("Контрольная лента"), true),
        PrintModeRow(PrintMode::SlipDocument, modeCaption("ПД"), true),
        PrintModeRow(PrintMode::SlipCheck, modeCaption("Слип-чек"), false),
        PrintModeRow(PrintMode::DelayedPrint, modeCaption("Отложенная печать"), false),
    });
}

std::unique_ptr<TPrintModeBoxes> AddGraphicsModeBoxes(QWidget *parent, QBoxLayout *layout)
{
    return std::make_unique<TPrintModeBoxes>(parent, layout, QList<TPrintModeBoxes::Box>{
        {PrintMode::ReceiptRibbon, modeCaption("Чековая лента"), true},
        {PrintMode::JournalRibbon, modeCaption("Контрольная лента"), true},
        {PrintMode::SlipDocument, modeCaption("ПД"), true},
        {PrintMode::SlipCheck, modeCaption("Слип-чек"), false},
        {PrintMode::DelayedPrint, modeCaption("Отложенная печать"), false},
    });
}

QImage LoadPictureFile(const QString &fileName)
{
    QImageReader reader(fileName);
    QImage image = reader.read();
    if (image.isNull())
        throw Exception(QCoreApplication::translate("TavrixRes", "Не удалось открыть изображение \"%1\": %2")
                            .arg(fileName, reader.errorString()));
    return image;
}

void ShowPicture(QLabel *panel, const QImage &image)
{
    panel->setPixmap(QPixmap::fromImage(image));
    panel->adjustSize();
}

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString PictureFilter()
{
    return QStringLiteral("Bitmaps (*.bmp);;Images (*.bmp *.png *.jpg *.jpeg *.gif)");
}

void RunWithButtonsDisabled(TPage *page, const std::function<void()> &body)
{
    page->EnableButtons(false);
    runGuarded(body, page);
    page->EnableButtons(true);
}
