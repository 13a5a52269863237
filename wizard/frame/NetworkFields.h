#pragma once

#include "core/wizard/NetworkSettings.h"
#include "toolkit/PageBuilder.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace wizard {

// A captioned network row: a bold caption (named, as the pages reach it) before an edit.
struct TNetworkRow
{
    TLabelId labelName;
    QString caption;
    TEditId editName;
};

// The address and port controls that the Ethernet, WiFi and RNDIS pages share, built onto a page: the
// optional DHCP box, the four IP-address edits with their labels and the port edit.
class TNetworkFields final
{
public:
    // The controls, each named once; the pages that hold these fields reach them too.
    static constexpr TCheckId chkDHCP{"chkDHCP"};
    static constexpr TLabelId lblHint{"lblHint"};
    static constexpr TEditId ipStatic{"ipStatic"};
    static constexpr TEditId ipMask{"ipMask"};
    static constexpr TEditId ipGateway{"ipGateway"};
    static constexpr TEditId ipDNS{"ipDNS"};
    static constexpr TEditId edtTCPPort{"edtTCPPort"};

    TNetworkFields(QWidget &page, bool withDHCP, const QString &hint);

    // A further row below the address rows (the WiFi access point and password).
    void addRow(const TNetworkRow &row);
    void Show(const TLanSettings &settings);
    // The port edit's text as a number raises the conversion error.
    TLanSettings Read() const;
    // Enables the address edits and their labels only when DHCP is not chosen.
    void UpdateEnabled();

private:
    TPageControls FControls;
    TPageBuilder FGrid;
    bool FWithDHCP;
};

// Lets only a dotted IPv4 address, as far as it is typed, through an edit.
void acceptIPAddress(QLineEdit &edit);

} // namespace wizard
