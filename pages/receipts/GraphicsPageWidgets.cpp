/*
 * Shared by the graphics pages: the print modes they offer, reading a picture file, showing it in
 * a label, file-dialog defaults, and running a page action with its buttons disabled.
 */
#include "GraphicsPageWidgets.h"

#include "core/FileUtils.h"
#include "driver/Exceptions.h"
#include "toolkit/Guarded.h"

#include <QBoxLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace {

// Far above any picture a register prints, far below what would exhaust memory once decoded.
constexpr qint64 PictureFileMaxBytes = 16 * 1024 * 1024;

} // namespace

const QList<PrintMode> &GraphicsPrintModes()
{
    static const QList<PrintMode> modes = {PrintMode::ReceiptRibbon, PrintMode::JournalRibbon, PrintMode::SlipDocument,
                                           PrintMode::DelayedPrint, PrintMode::SlipCheck};
    return modes;
}

QImage LoadPictureFile(const QString &fileName)
{
    // The read is capped at PictureFileMaxBytes. Decoding from a buffer with no format given makes
    // QImageReader detect the format from the content.
    QByteArray bytes = ReadFileData(fileName, PictureFileMaxBytes);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    // The exception carries the reader's own error text.
    if (image.isNull())
        throw Exception(QCoreApplication::translate("TavrixRes", "Не удалось открыть изображение \"%1\": %2")
                            .arg(fileName, reader.errorString()));
    return image;
}

void ShowPicture(QLabel *panel, const QImage &image)
{
    panel->setPixmap(QPixmap::fromImage(image));
    // adjustSize lets the label take the pixmap's size.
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
    // EnableButtons(true) is reached only because runGuarded keeps the body's exception from
    // leaving.
    runGuarded(body, page);
    page->EnableButtons(true);
}
