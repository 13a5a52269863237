#include "pages/service/fmuReboot.h"

#include "driver/untDriver.h"
#include "pages/service/ServicePageControls.h"

#include <QPushButton>
#include <QVBoxLayout>

TfmReboot::TfmReboot(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmReboot"));
    setWindowTitle(tr("Перезагрузка"));
    auto *btnReboot = NewServiceButton(this, "btnReboot", tr("Перезагрузить ККТ"), "RebootKKT");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(btnReboot, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(btnReboot, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.RebootKKT(); }); });
}
