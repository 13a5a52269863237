#include "pages/service/fmuRNM.h"

#include "driver/untDriver.h"
#include "driver/RNMUtils.h"
#include "pages/service/ServicePageControls.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

bool IsNumKey(QChar key)
{
    return key == QChar(8) || key == QChar(9) || key == QLatin1Char('.') || (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
}

namespace {

QLineEdit *inputEdit(QWidget *parent, const char *name, int maxLength)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

TfmRNM::TfmRNM(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmRNM"));
    setWindowTitle(tr("РНМ"));
    edtINN = inputEdit(this, "edtINN", RNMWidth::INN);
    edtSerial = inputEdit(this, "edtSerial", RNMWidth::Serial);
    edtNumber = inputEdit(this, "edtNumber", RNMWidth::Number);
    for (QLineEdit *edit : {edtINN, edtSerial, edtNumber})
        edit->installEventFilter(this);
    edtRNM = new QLineEdit(this);
    edtRNM->setObjectName(QStringLiteral("edtRNM"));
    edtRNM->setReadOnly(true);
    auto *btnOpenDrawer = NewServiceButton(this, "btnOpenDrawer", tr("Сгенерировать РНМ"));
    auto *btnGetSerial = NewServiceButton(this, "btnGetSerial", tr("Запросить зав. номер"), "ReadSerialNumber");

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("ИНН (макс. 12 симв.):"), edtINN);
    layout->addRow(tr("Зав. Номер ККТ (макс 20 симв.):"), edtSerial);
    layout->addRow(btnGetSerial);
    layout->addRow(tr("Номер ККТ (макс. 10 симв.):"), edtNumber);
    layout->addRow(btnOpenDrawer);
    layout->addRow(tr("РНМ:"), edtRNM);

    connect(btnOpenDrawer, &QPushButton::clicked, this,
            [this] { edtRNM->setText(GenerateRNM(edtNumber->text(), edtINN->text(), edtSerial->text())); });
    connect(btnGetSerial, &QPushButton::clicked, this, [this] {
        runHandler([&](TDriver &d) {
            Check(d.ReadSerialNumber());
            edtSerial->setText(d.get_SerialNumber());
        });
    });
}

bool TfmRNM::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Keys without a character (arrows, Delete) are not typed characters and pass.
        if (text.size() == 1 && !IsNumKey(text.at(0)))
            return true;
    }
    return TPage::eventFilter(watched, event);
}
