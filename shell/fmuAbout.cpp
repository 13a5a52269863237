#include "fmuAbout.h"

#include "core/SettingsStore.h"
#include "core/VersionInfo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPixmap aboutPicture()
{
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
    , lblVersionDrv2(new QLabel(this))
    , lblVersionTest2(new QLabel(this))
{
    setObjectName(QStringLiteral("fmAbout"));
    setWindowTitle(tr("О программе"));
    auto *layout = new QVBoxLayout(this);

    auto *title = new QLabel(tr("Драйвер кассовой техники"), this);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setBold(true);
    titleFont.setPointSize(14);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: navy;"));
    layout->addWidget(title);

    auto *lblFirmName = new QLabel(this);
    lblFirmName->setObjectName(QStringLiteral("lblFirmName"));
    layout->addWidget(lblFirmName);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(aboutPicture());
    image->setAlignment(Qt::AlignCenter);
    layout->addWidget(image);

    auto *form = new QFormLayout;
    lblVersionDrv2->setObjectName(QStringLiteral("lblVersionDrv2"));
    lblVersionTest2->setObjectName(QStringLiteral("lblVersionTest2"));
    form->addRow(tr("Версия драйвера:"), lblVersionDrv2);
    form->addRow(tr("Версия теста драйвера:"), lblVersionTest2);
    auto *lblURL = new QLabel(this);
    lblURL->setObjectName(QStringLiteral("lblURL"));
    lblURL->setText(QStringLiteral("<a href=\"%1\" style=\"color: blue;\">%1</a>").arg(MakerWebAddress().toHtmlEscaped()));
    lblURL->setOpenExternalLinks(true);
    if (!MakerWebAddress().isEmpty())
        form->addRow(tr("Web-сайт: "), lblURL);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(352, 577)));
}

void ShowAboutBox(QWidget *ownerWindow, const QString &title, const QStringList &lines)
{
    Q_UNUSED(title);
    Q_UNUSED(lines);
    TfmAbout about(ownerWindow);
    about.lblVersionDrv2->setText(GetModuleVersion());
    about.lblVersionTest2->setText(GetModuleVersion());
    about.exec();
}
