/*
 * Builds the modal About dialog with the page builder: a centred title, a painted picture, the
 * version rows and, when the settings give one, a clickable web address. ShowAboutBox creates the
 * dialog on the stack and runs it modally.
 */
#include "fmuAbout.h"

#include "core/SettingsStore.h"
#include "core/VersionInfo.h"
#include "toolkit/PageBuilder.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>

namespace {

QPixmap aboutPicture()
{
    // Painted in code: a solid pixmap with bold text centred on it, which the Image1 label shows.
    QPixmap picture(368, 200);
    picture.fill(QColor(0, 124, 176));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("ZV Tavrix"));
    return picture;
}

} // namespace

QString MakerWebAddress()
{
    // The maker's address is deployment data, not ours to invent: it comes from the settings file.
    return SettingsStore::open()->value(QStringLiteral("Program/WebAddress")).toString();
}

TfmAbout::TfmAbout(QWidget *ownerWindow)
    : QDialog(ownerWindow)
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(tr("О программе"));
    TPageBuilder page(this, TLayoutKind::Vertical);

    auto *title = static_cast<QLabel *>(page.addRow({.kind = TFieldKind::Label, .value = tr("Драйвер кассовой техники")}));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setBold(true);
    titleFont.setPointSize(14);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: navy;"));
    // Controls are looked up by name under the dialog, so a field can be fetched only after its
    // addRow has created it.
    const TPageControls controls(this);
    page.addRow({.name = lblFirmName});
    page.addRow({.name = Image1});
    auto *image = controls.get(Image1);
    image->setPixmap(aboutPicture());
    image->setAlignment(Qt::AlignCenter);

    TPageBuilder form = page.addLayout(TLayoutKind::Form);
    form.addRows({
        {.name = lblVersionDrv2, .caption = tr("Версия драйвера:"), .value = GetModuleVersion()},
        {.name = lblVersionTest2, .caption = tr("Версия теста драйвера:"), .value = GetModuleVersion()},
    });
    // A missing or empty setting leaves out the whole web row.
    const QString webAddress = MakerWebAddress();
    if (!webAddress.isEmpty()) {
        form.addRow({.name = lblURL,
                     .caption = tr("Web-сайт: "),
                     .value = QStringLiteral("<a href=\"%1\" style=\"color: blue;\">%1</a>").arg(webAddress.toHtmlEscaped())});
        controls.get(lblURL)->setOpenExternalLinks(true);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // Sets the text to "OK" in place of the standard button's own text.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page.addWidget(buttons);
    // In each dimension the dialog takes the larger of its laid-out size and 352 by 577, and
    // cannot be resized.
    setFixedSize(sizeHint().expandedTo(QSize(352, 577)));
}

void ShowAboutBox(QWidget *ownerWindow, const QString &title, const QStringList &lines)
{
    Q_UNUSED(title);
    Q_UNUSED(lines);
    TfmAbout about(ownerWindow);
    about.exec();
}
