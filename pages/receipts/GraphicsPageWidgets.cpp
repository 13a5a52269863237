#include "GraphicsPageWidgets.h"

#include "driver/Exceptions.h"
#include "shell/Guarded.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

namespace {

TYesNoPresenter &yesNoPresenter()
{
    static TYesNoPresenter presenter;
    return presenter;
}

} // namespace

const QList<PrintMode> &GraphicsPrintModes()
{
    static const QList<PrintMode> modes = {PrintMode::ReceiptRibbon, PrintMode::JournalRibbon, PrintMode::SlipDocument,
                                           PrintMode::DelayedPrint, PrintMode::SlipCheck};
    return modes;
}

std::unique_ptr<TPrintModeBoxes> AddGraphicsModeBoxes(QWidget *parent, QBoxLayout *layout)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("TPrintModeBoxes", text); };
    return std::make_unique<TPrintModeBoxes>(parent, layout, QList<TPrintModeBoxes::Box>{
        {PrintMode::ReceiptRibbon, tr("Чековая лента"), true},
        {PrintMode::JournalRibbon, tr("Контрольная лента"), true},
        {PrintMode::SlipDocument, tr("ПД"), true},
        {PrintMode::SlipCheck, tr("Слип-чек"), false},
        {PrintMode::DelayedPrint, tr("Отложенная печать"), false},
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

bool AskYesNo(QWidget *parent, const QString &text)
{
    if (yesNoPresenter())
        return yesNoPresenter()(parent, text);
    return QMessageBox::question(parent, ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void SetYesNoPresenter(TYesNoPresenter presenter)
{
    yesNoPresenter() = std::move(presenter);
}

void RunWithButtonsDisabled(TPage *page, const std::function<void()> &body)
{
    page->EnableButtons(false);
    runGuarded(body, page);
    page->EnableButtons(true);
}

QComboBox *AddComboBox(QWidget *page, QFormLayout *layout, const char *name, const QString &caption, const QStringList &items)
{
    auto *box = new QComboBox(page);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    layout->addRow(caption, box);
    return box;
}

QCheckBox *AddCheckBox(QWidget *page, QLayout *layout, const char *name, const QString &text, bool checked)
{
    auto *box = new QCheckBox(text, page);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

