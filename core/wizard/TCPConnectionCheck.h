#pragma once

#include <QString>

class TZelfa;

namespace wizard {

class TController;

struct TTCPCheckResult
{
    bool Connected = false;
    QString Info;
};

// Points the wizard's control at a register on the network and asks for its status and serial number.
// A port text that is not a number raises EConvertError before any driver call; a failed serial read
// raises the wizard's driver error. The caller disconnects.
TTCPCheckResult CheckTCPConnection(TZelfa &driver, const QString &address, const QString &portText,
                                   TController &controller);

} // namespace wizard
