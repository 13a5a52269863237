/*
 * Builds the attributes page: one attribute printed with its number and value, or a run over every
 * number from 0 to LastAttributeNumber with a one-space value. Each button reads the controls
 * first and makes its driver calls inside runHandler.
 */
#include "fmuPrintAttribute.h"

#include "driver/untDriver.h"

#include <limits>

namespace {

// The last number of the run, the same as the top of the range in the number's caption.
constexpr int LastAttributeNumber = 255;

} // namespace

TfmPrintAttribute::TfmPrintAttribute(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintAttribute"));
    setWindowTitle(tr("Реквизиты"));
    BuildControlsOrDefer();
}

void TfmPrintAttribute::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    // Not limited by the control: the register answers for numbers it does not know.
    page.addLayout(TLayoutKind::Form, 1).addRows({
        {.name = seAttributeNumber, .caption = tr("Номер реквизита, 0..255:"), .hint = "AttributeNumber", .value = 1,
         .minimum = std::numeric_limits<int>::min(), .maximum = std::numeric_limits<int>::max()},
        {.name = memAttributeValue, .caption = tr("Значение реквизита:"), .hint = "AttributeValue",
         .value = QStringLiteral("test1")},
    });
    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnPrintAttribute", tr("Печать реквизита"), "PrintAttribute", [this] { btnPrintAttributeClick(); }},
        {"btnPrintAttributes", tr("Печать реквизитов"), "PrintAttribute", [this] { btnPrintAttributesClick(); }},
    });
    buttons.addStretch();
}

void TfmPrintAttribute::btnPrintAttributeClick()
{
    // Both inputs are read before the handler runs.
    const int number = FControls.number(seAttributeNumber);
    const QString value = FControls.text(memAttributeValue);
    runHandler([&](TDriver &d) {
        d.put_AttributeNumber(number);
        d.put_AttributeValue(value);
        d.PrintAttribute();
    });
}

void TfmPrintAttribute::btnPrintAttributesClick()
{
    runHandler([](TDriver &d) {
        // Every number gets its call: a refused one does not stop the run.
        for (int number = 0; number <= LastAttributeNumber; ++number) {
            // Number and value are set again on each pass, before each PrintAttribute call.
            d.put_AttributeNumber(number);
            d.put_AttributeValue(QStringLiteral(" "));
            d.PrintAttribute();
        }
    });
}
