#pragma once

#include "wizard/NetworkSettings.h"

#include <QString>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace wizard {

// The address and port controls that the Ethernet, WiFi and RNDIS pages share, built onto a page from
// one table: the optional DHCP box, the four IP-address edits with their labels and the port edit.
class TNetworkFields final
{
public:
    TNetworkFields(QWidget &page, bool withDHCP, const QString &hint);

    QCheckBox *chkDHCP = nullptr;
    QLineEdit *ipStatic = nullptr;
    QLineEdit *ipMask = nullptr;
    QLineEdit *ipGateway = nullptr;
    QLineEdit *ipDNS = nullptr;
    QLineEdit *edtTCPPort = nullptr;
    QLabel *lbl1 = nullptr;
    QLabel *lbl2 = nullptr;
    QLabel *lbl3 = nullptr;
    QLabel *lbl4 = nullptr;
    // Rows below the address rows take further controls (the WiFi access point and password).
    QGridLayout *grid = nullptr;
    int nextRow = 0;

    void Show(const TLanSettings &settings);
    // The port edit's text as a number raises the conversion error.
    TLanSettings Read() const;
    // Enables the address edits and their labels only when DHCP is not chosen.
    void UpdateEnabled();
};

// Arial 16 bold, as the network pages' labels are.
QLabel *createNetworkLabel(const QString &name, const QString &text);

} // namespace wizard
