#pragma once

#include "toolkit/PageBuilder.h"

#include <QDialog>
#include <QStringList>

// The About box. A dialog rather than a TBaseForm: nothing calls EnableButtons on it, and QDialog gives the
// modal loop and the default and cancel button.
class TfmAbout final : public QDialog
{
    Q_OBJECT
public:
    explicit TfmAbout(QWidget *ownerWindow = nullptr);

private:
    // The controls, each named once.
    static constexpr TLabelId lblFirmName{"lblFirmName"};
    static constexpr TLabelId Image1{"Image1"};
    static constexpr TLabelId lblVersionDrv2{"lblVersionDrv2"};
    static constexpr TLabelId lblVersionTest2{"lblVersionTest2"};
    static constexpr TLabelId lblURL{"lblURL"};
};

// The maker's web address that the About box shows and opens.
QString MakerWebAddress();
// Shows the About box modally over the owner window; the title and lines are not shown by the box.
void ShowAboutBox(QWidget *ownerWindow, const QString &title, const QStringList &lines);
