#include "fmuPrintAttribute.h"

#include "driver/untDriver.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int LastAttributeNumber = 255;

} // namespace

TfmPrintAttribute::TfmPrintAttribute(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintAttribute"));
    setWindowTitle(tr("Реквизиты"));

    auto *fields = new QFormLayout;
    // Not limited by the control: the register answers for numbers it does not know.
    seAttributeNumber = AddSpinBox(this, fields, "seAttributeNumber", tr("Номер реквизита, 0..255:"),
                                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 1);
    seAttributeNumber->setToolTip(QStringLiteral("AttributeNumber"));
    memAttributeValue = new QPlainTextEdit(QStringLiteral("test1"), this);
    memAttributeValue->setObjectName(QStringLiteral("memAttributeValue"));
    memAttributeValue->setToolTip(QStringLiteral("AttributeValue"));
    fields->addRow(tr("Значение реквизита:"), memAttributeValue);
    auto *buttons = new QVBoxLayout;
    btnPrintAttribute = AddButton(this, buttons, "btnPrintAttribute", tr("Печать реквизита"), "PrintAttribute");
    btnPrintAttributes = AddButton(this, buttons, "btnPrintAttributes", tr("Печать реквизитов"), "PrintAttribute");
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);

    connect(btnPrintAttribute, &QPushButton::clicked, this, [this] {
        const int number = seAttributeNumber->value();
        const QString value = memAttributeValue->toPlainText();
        runHandler([&](TDriver &d) {
            d.put_AttributeNumber(number);
            d.put_AttributeValue(value);
            d.PrintAttribute();
        });
    });
    connect(btnPrintAttributes, &QPushButton::clicked, this, [this] {
        runHandler([](TDriver &d) {
            // Every number gets its call: a refused one does not stop the run.
            for (int number = 0; number <= LastAttributeNumber; ++number) {
                d.put_AttributeNumber(number);
                d.put_AttributeValue(QStringLiteral(" "));
                d.PrintAttribute();
            }
        });
    });
}
