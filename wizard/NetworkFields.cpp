/*
 * Builds the shared address and port controls of the network pages from one table of rows. The
 * constructor lays them out on the page's grid, Show fills them from settings, and Read turns them
 * back into settings. UpdateEnabled enables or disables the address rows from the DHCP box.
 */
#include "wizard/NetworkFields.h"

#include "core/fiscal_storage/FNFormats.h"
#include "core/untUtil.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace wizard {

namespace {

QFont networkFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

QLineEdit *createIPEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // The pattern accepts partial input while the user types: up to three octets each followed by
    // a dot, then an optional last octet, each octet from 0 to 255 with no leading zero. So
    // "192.168." and empty pass, but "256" and "01" fail.
    static const QRegularExpression dottedAddress(
        QStringLiteral(R"(^((25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)\.){0,3}(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)?$)"));
    edit->setValidator(new QRegularExpressionValidator(dottedAddress, edit));
    return edit;
}

// Pointers to members let one loop both create the address rows and enable them, so adding a row
// here covers both.
struct TAddressRow
{
    QLineEdit *TNetworkFields::*edit;
    QLabel *TNetworkFields::*label;
    const char *editName;
    const char *labelName;
    const char *caption;
};

// The order here is the order of the rows in the grid.
const TAddressRow AddressRows[] = {
    {&TNetworkFields::ipStatic, &TNetworkFields::lbl1, "ipStatic", "lbl1", "IP адрес:"},
    {&TNetworkFields::ipMask, &TNetworkFields::lbl2, "ipMask", "lbl2", "Маска:"},
    {&TNetworkFields::ipGateway, &TNetworkFields::lbl3, "ipGateway", "lbl3", "Шлюз:"},
    {&TNetworkFields::ipDNS, &TNetworkFields::lbl4, "ipDNS", "lbl4", "DNS:"},
};

} // namespace

QLabel *createNetworkLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(networkFont());
    return label;
}

TNetworkFields::TNetworkFields(QWidget &page, bool withDHCP, const QString &hint)
{
    auto *column = new QVBoxLayout(&page);
    column->setContentsMargins(24, 16, 24, 16);
    grid = new QGridLayout;
    column->addLayout(grid);
    if (withDHCP) {
        chkDHCP = new QCheckBox(QStringLiteral("Использовать DHCP"), &page);
        chkDHCP->setObjectName(QStringLiteral("chkDHCP"));
        chkDHCP->setFont(networkFont());
        chkDHCP->setChecked(true);
        // clicked fires only for the user's clicks and not for setChecked, which is why Show calls
        // UpdateEnabled itself.
        QObject::connect(chkDHCP, &QCheckBox::clicked, &page, [this] { UpdateEnabled(); });
        // The DHCP box takes row 0 when present, which pushes the address rows down by one.
        grid->addWidget(chkDHCP, nextRow++, 1);
    }
    for (const TAddressRow &row : AddressRows) {
        // Object names are ASCII, while the captions are Cyrillic and so are decoded as UTF-8.
        this->*row.label = createNetworkLabel(QString::fromLatin1(row.labelName), QString::fromUtf8(row.caption));
        this->*row.edit = createIPEdit(QString::fromLatin1(row.editName), &page);
        grid->addWidget(this->*row.label, nextRow, 0);
        grid->addWidget(this->*row.edit, nextRow++, 1);
    }
    // 7779 is shown until Show replaces it; the validator accepts only digits, and an empty field
    // is allowed.
    edtTCPPort = new QLineEdit(QStringLiteral("7779"), &page);
    edtTCPPort->setObjectName(QStringLiteral("edtTCPPort"));
    edtTCPPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(^\d*$)")), edtTCPPort));
    grid->addWidget(createNetworkLabel(QStringLiteral("lblTCPPort"), QStringLiteral("Порт:")), nextRow, 0);
    grid->addWidget(edtTCPPort, nextRow++, 1);
    auto *lblHint = new QLabel(hint, &page);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setWordWrap(true);
    column->addWidget(lblHint);
    column->addStretch();
    // At first the DHCP box is checked, so the address rows start disabled; a page without the box
    // starts with them enabled.
    UpdateEnabled();
}

void TNetworkFields::Show(const TLanSettings &settings)
{
    if (chkDHCP)
        chkDHCP->setChecked(settings.DHCP);
    ipStatic->setText(settings.IP);
    ipGateway->setText(settings.Gateway);
    ipMask->setText(settings.Mask);
    ipDNS->setText(settings.DNS);
    edtTCPPort->setText(QString::number(settings.TCPPort));
    UpdateEnabled();
}

TLanSettings TNetworkFields::Read() const
{
    TLanSettings settings;
    // A page without a DHCP box always reads DHCP as off.
    settings.DHCP = chkDHCP && chkDHCP->isChecked();
    settings.IP = ipStatic->text();
    settings.Mask = ipMask->text();
    settings.Gateway = ipGateway->text();
    settings.DNS = ipDNS->text();
    settings.TCPPort = StrToInt(edtTCPPort->text());
    return settings;
}

void TNetworkFields::UpdateEnabled()
{
    // The rows are editable when there is no DHCP box or when the box is unchecked.
    const bool fixed = !chkDHCP || !chkDHCP->isChecked();
    for (const TAddressRow &row : AddressRows) {
        (this->*row.edit)->setEnabled(fixed);
        (this->*row.label)->setEnabled(fixed);
    }
}

} // namespace wizard
