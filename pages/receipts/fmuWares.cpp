#include "fmuWares.h"

#include "core/receipts/ReportsLogic.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"
#include "shell/PrintPageWidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int MaxPriceLength = 100;

} // namespace

TfmWares::TfmWares(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmWares"));
    setWindowTitle(tr("Товары"));
    auto *fields = new QFormLayout;
    edtWareCode = AddSpinBox(this, fields, "edtWareCode", tr("Код товара:"), 0, 2147483647, 0);
    edtWareCode->setToolTip(QStringLiteral("WareCode"));
    edtPrice = new QLineEdit(QStringLiteral("0"), this);
    edtPrice->setObjectName(QStringLiteral("edtPrice"));
    edtPrice->setMaxLength(MaxPriceLength);
    edtPrice->setToolTip(QStringLiteral("Price"));
    fields->addRow(tr("Цена:"), edtPrice);
    edtDepartment = AddSpinBox(this, fields, "edtDepartment", tr("Отдел:"), 0, 255, 0);
    edtDepartment->setToolTip(QStringLiteral("Department"));
    const QStringList taxItems{tr("нет"), tr("1 группа"), tr("2 группа"), tr("3 группа"), tr("4 группа")};
    for (std::size_t i = 0; i < cbTax.size(); ++i) {
        auto *box = new QComboBox(this);
        box->setObjectName(QStringLiteral("cbTax%1").arg(i + 1));
        box->addItems(taxItems);
        box->setToolTip(QStringLiteral("Tax%1").arg(i + 1));
        fields->addRow(tr("Налог %1:").arg(i + 1), box);
        cbTax[i] = box;
    }
    edtStringForPrinting = new QLineEdit(this);
    edtStringForPrinting->setObjectName(QStringLiteral("edtStringForPrinting"));
    edtStringForPrinting->setToolTip(QStringLiteral("StringForPrinting"));
    fields->addRow(tr("Текст:"), edtStringForPrinting);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    Memo->setFont(font);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    auto *buttons = new QVBoxLayout;
    QPushButton *btnReadWare = AddButton(this, buttons, "btnReadWare", tr("Считать товар из базы товаров"), "ReadWare");
    QPushButton *btnUpdateWare = AddButton(this, buttons, "btnUpdateWare", tr("Обновить товар в базе товаров"), "UpdateWare");
    QPushButton *btnRemoveWare = AddButton(this, buttons, "btnRemoveWare", tr("Удалить товар"), "RemoveWare");
    QPushButton *btnGetWareBaseCashRegs =
        AddButton(this, buttons, "btnGetWareBaseCashRegs", tr("Прочитать регистры"), "GetWareBaseCashRegs");
    layout->addLayout(buttons);
    layout->addWidget(Memo, 1);

    connect(btnReadWare, &QPushButton::clicked, this, &TfmWares::btnReadWareClick);
    connect(btnUpdateWare, &QPushButton::clicked, this, &TfmWares::btnUpdateWareClick);
    connect(btnRemoveWare, &QPushButton::clicked, this, &TfmWares::btnRemoveWareClick);
    connect(btnGetWareBaseCashRegs, &QPushButton::clicked, this, &TfmWares::btnGetWareBaseCashRegsClick);
}

void TfmWares::btnReadWareClick()
{
    runHandler([this](TDriver &d) {
        d.put_WareCode(edtWareCode->value());
        if (d.ReadWare() != 0)
            return;
        edtDepartment->setValue(d.get_Department());
        edtPrice->setText(d.AmountToStr(d.get_Price()));
        edtStringForPrinting->setText(d.get_StringForPrinting());
        const std::array<int32_t, 4> taxes{d.get_Tax1(), d.get_Tax2(), d.get_Tax3(), d.get_Tax4()};
        for (std::size_t i = 0; i < cbTax.size(); ++i)
            // A value outside the list leaves the list with no chosen item.
            cbTax[i]->setCurrentIndex(taxes[i] >= 0 && taxes[i] < cbTax[i]->count() ? taxes[i] : -1);
    });
}

void TfmWares::btnUpdateWareClick()
{
    runHandler([this](TDriver &d) {
        d.put_WareCode(edtWareCode->value());
        d.put_Department(edtDepartment->value());
        d.put_Price(GetSumm(edtPrice->text(), tr("Цена:")));
        d.put_StringForPrinting(edtStringForPrinting->text());
        d.put_Tax1(cbTax[0]->currentIndex());
        d.put_Tax2(cbTax[1]->currentIndex());
        d.put_Tax3(cbTax[2]->currentIndex());
        d.put_Tax4(cbTax[3]->currentIndex());
        d.UpdateWare();
    });
}

void TfmWares::btnRemoveWareClick()
{
    runHandler([this](TDriver &d) {
        d.put_WareCode(edtWareCode->value());
        d.RemoveWare();
    });
}

void TfmWares::btnGetWareBaseCashRegsClick()
{
    Memo->clear();
    runHandler([this](TDriver &d) {
        d.put_WareCode(edtWareCode->value());
        if (d.GetWareBaseCashRegs() != 0)
            return;
        for (const QString &line : WareCashRegisterLines(ReadWareCashRegisters(d)))
            Memo->appendPlainText(line);
    });
}
