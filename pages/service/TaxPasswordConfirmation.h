#pragma once

class QWidget;

// Whether the next command's password may be sent as the tax inspector's: at once when the register has
// already accepted it (EnteredTaxPassword equals Password), else only when the user says yes, since a
// wrong tax inspector password blocks the register. With onlyWithLock the check is made only on a
// register with the tax-password lock (CapTaxPasswordLock).
bool ConfirmNI(QWidget *parent, bool onlyWithLock);
// The register locks itself on a wrong tax inspector password.
bool HasTaxPasswordLock();
