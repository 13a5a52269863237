/*
 * Builds the network rows shared by several pages. A column holds a grid, the hint below it and a
 * stretch, and the grid takes an optional DHCP box, four IPv4 rows and a port row. Show fills the
 * edits from TLanSettings and Read turns them back into one. UpdateEnabled ties the address rows
 * to the DHCP box after a click or a Show.
 */
#include "wizard/frame/NetworkFields.h"

#include "core/fiscal_storage/FNFormats.h"
#include "core/untUtil.h"
#include "wizard/frame/PageLook.h"

#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace wizard {

namespace {

// The table both builds and enables the address rows; the port row is outside it, so DHCP never
// disables the port.
const TNetworkRow AddressRows[] = {
    {TLabelId{"lbl1"}, QStringLiteral("IP адрес:"), TNetworkFields::ipStatic},
    {TLabelId{"lbl2"}, QStringLiteral("Маска:"), TNetworkFields::ipMask},
    {TLabelId{"lbl3"}, QStringLiteral("Шлюз:"), TNetworkFields::ipGateway},
    {TLabelId{"lbl4"}, QStringLiteral("DNS:"), TNetworkFields::ipDNS},
};

// The page's column: the grid of rows, the hint below it and a stretch.
TPageBuilder networkGrid(QWidget &page, const QString &hint)
{
    TPageBuilder column(&page, TLayoutKind::Vertical);
    column.layout()->setContentsMargins(24, 16, 24, 16);
    TPageBuilder grid = column.addLayout(TLayoutKind::Grid);
    // The hint goes into the column after the grid, so it stays below the rows the grid gets
    // later.
    column.addRow({.name = TNetworkFields::lblHint, .value = hint, .options = FieldOption::WordWrap});
    column.addStretch();
    return grid;
}

} // namespace

void acceptIPAddress(QLineEdit &edit)
{
    // Accepts partial input: up to three octets each with its dot, then an optional last octet of
    // 0..255 with no leading zero. "192.168." and an empty edit pass; "256", "01" and "1.2.3.4.5"
    // do not.
    static const QRegularExpression dottedAddress(
        QStringLiteral(R"(^((25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)\.){0,3}(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)?$)"));
    edit.setValidator(new QRegularExpressionValidator(dottedAddress, &edit));
}

TNetworkFields::TNetworkFields(QWidget &page, bool withDHCP, const QString &hint)
    : FControls(&page), FGrid(networkGrid(page, hint)), FWithDHCP(withDHCP)
{
    if (withDHCP) {
        // The box stands above the edits; clicks alone re-enable them.
        FGrid.spanNext(1, 1);
        QWidget *dhcp = FGrid.addRow({.name = chkDHCP,
                                      .caption = QStringLiteral("Использовать DHCP"), .value = true});
        dhcp->setFont(BoldArial());
        // clicked fires only on user clicks, so Show calls UpdateEnabled itself after setting the
        // box.
        QObject::connect(FControls.get(chkDHCP), &QCheckBox::clicked, &page, [this] { UpdateEnabled(); });
    }
    for (const TNetworkRow &row : AddressRows) {
        addRow(row);
        acceptIPAddress(*FControls.get(row.editName));
    }
    addRow({TLabelId{"lblTCPPort"}, QStringLiteral("Порт:"), edtTCPPort});
    QLineEdit *port = FControls.get(edtTCPPort);
    // 7779 stays until Show puts the device's port in.
    port->setText(QStringLiteral("7779"));
    // Only digits, or nothing, pass.
    port->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(^\d*$)")), port));
    UpdateEnabled();
}

void TNetworkFields::addRow(const TNetworkRow &row)
{
    QWidget *edit = FGrid.addRow({.name = row.editName, .caption = row.caption});
    QWidget *label = FGrid.captionOf(edit);
    label->setObjectName(QLatin1String(row.labelName.name));
    label->setFont(BoldArial());
}

void TNetworkFields::Show(const TLanSettings &settings)
{
    if (FWithDHCP)
        FControls.setChecked(chkDHCP, settings.DHCP);
    FControls.setText(ipStatic, settings.IP);
    FControls.setText(ipGateway, settings.Gateway);
    FControls.setText(ipMask, settings.Mask);
    FControls.setText(ipDNS, settings.DNS);
    FControls.setText(edtTCPPort, QString::number(settings.TCPPort));
    UpdateEnabled();
}

TLanSettings TNetworkFields::Read() const
{
    TLanSettings settings;
    // A page without the box always reads DHCP off.
    settings.DHCP = FWithDHCP && FControls.isChecked(chkDHCP);
    settings.IP = FControls.text(ipStatic);
    settings.Mask = FControls.text(ipMask);
    settings.Gateway = FControls.text(ipGateway);
    settings.DNS = FControls.text(ipDNS);
    settings.TCPPort = StrToInt(FControls.text(edtTCPPort));
    return settings;
}

void TNetworkFields::UpdateEnabled()
{
    // The addresses are fixed when no box exists or the box is unchecked.
    const bool fixed = !FWithDHCP || !FControls.isChecked(chkDHCP);
    for (const TNetworkRow &row : AddressRows) {
        FControls.setEnabled(row.editName, fixed);
        FControls.setEnabled(row.labelName, fixed);
    }
}

} // namespace wizard
