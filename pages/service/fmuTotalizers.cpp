#include "pages/service/fmuTotalizers.h"

#include "core/service/RegisterLists.h"
#include "driver/untDriver.h"
#include "pages/service/ServicePageControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

QLineEdit *readOnlyEdit(QWidget *parent, const char *name, const QString &hint)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setToolTip(hint);
    return edit;
}

} // namespace

TfmTotalizers::TfmTotalizers(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmTotalizers"));
    setWindowTitle(tr("Регистры"));

    seRegisterNumber = new QSpinBox(this);
    seRegisterNumber->setObjectName(QStringLiteral("seRegisterNumber"));
    seRegisterNumber->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    seRegisterNumber->setValue(0);
    edtRegName = readOnlyEdit(this, "edtRegName", tr("Название регистра"));
    edtRegContent = readOnlyEdit(this, "edtRegContent", tr("Содержимое регистра"));
    auto *fields = new QFormLayout;
    fields->addRow(tr("Номер регистра:"), seRegisterNumber);
    fields->addRow(tr("Название регистра:"), edtRegName);
    fields->addRow(tr("Содержимое регистра:"), edtRegContent);

    btnGetOperationReg = NewServiceButton(this, "btnGetOperationReg", tr("Операционный регистр"), "GetOperationReg");
    btnGetCashReg = NewServiceButton(this, "btnGetCashReg", tr("Денежный регистр"), "GetCashReg");
    btnGetCashRegEx = NewServiceButton(this, "btnGetCashRegEx", tr("Денежный регистр (K)"), "GetCashRegEx");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnGetOperationReg);
    buttons->addWidget(btnGetCashReg);
    buttons->addWidget(btnGetCashRegEx);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(btnGetOperationReg, &QPushButton::clicked, this, [this] {
        readRegister([](TDriver &d) { return d.GetOperationReg(); }, [](TDriver &d) { return d.get_NameOperationReg(); },
                     [](TDriver &d) { return d.AmountToStr(CountAsAmount(d.get_ContentsOfOperationRegister())); });
    });
    connect(btnGetCashReg, &QPushButton::clicked, this, [this] {
        readRegister([](TDriver &d) { return d.GetCashReg(); }, [](TDriver &d) { return d.get_NameCashReg(); },
                     [](TDriver &d) { return d.AmountToStr(d.get_ContentsOfCashRegister()); });
    });
    connect(btnGetCashRegEx, &QPushButton::clicked, this, [this] {
        readRegister([](TDriver &d) { return d.GetCashRegEx(); }, [](TDriver &d) { return d.get_NameCashRegEx(); },
                     [](TDriver &d) { return d.AmountToStr(d.get_ContentsOfCashRegister()); });
    });
}

void TfmTotalizers::readRegister(int32_t (*read)(TDriver &), QString (*name)(TDriver &), QString (*content)(TDriver &))
{
    const int32_t number = seRegisterNumber->value();
    runHandler([&](TDriver &driver) {
        driver.put_RegisterNumber(number);
        if (read(driver) != 0) {
            edtRegName->clear();
            edtRegContent->clear();
            return;
        }
        edtRegName->setText(name(driver));
        edtRegContent->setText(content(driver));
    });
}
