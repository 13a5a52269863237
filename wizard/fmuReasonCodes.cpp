/*
 * A tool-window dialog showing one check box per entry of the reason code table, turning a 32-bit
 * code into ticked boxes and back. Each box carries its bit number in a dynamic property, so
 * SetCode and GetCode match boxes to bits by that tag and not by their place in the list. The
 * first dialog constructed registers itself as the one fmReasonCodes returns, and its destructor
 * clears that pointer. Wheel turns anywhere on the dialog scroll the list, sideways while Shift is
 * held.
 */
#include "wizard/fmuReasonCodes.h"

#include "core/fiscal_storage/RegistrationReasonCodes.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace wizard {

namespace {

constexpr const char *TagProperty = "tag";
constexpr int MinimumWidth = 736;
// Set by the first dialog constructed; later dialogs do not replace it while that one lives.
TfmReasonCodes *instance = nullptr;

// A box without the property reads as bit 0, because toInt on an invalid value gives 0.
int tagOf(const QCheckBox *box)
{
    return box->property(TagProperty).toInt();
}

} // namespace

TfmReasonCodes::TfmReasonCodes(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("fmReasonCodes"));
    setWindowTitle(QStringLiteral("Коды причин изменения сведений о ККТ"));
    setMinimumWidth(MinimumWidth);
    auto *content = new QWidget;
    auto *boxes = new QVBoxLayout(content);
    for (const TReasonCodeEntry &entry : ReasonCodeTable()) {
        auto *box = new QCheckBox(ReasonCodeExCaption(entry.Bit));
        box->setObjectName(QStringLiteral("chkReason%1").arg(entry.Bit));
        // The tag lets the code mapping work whatever order ReasonCodeTable returns its entries
        // in.
        box->setProperty(TagProperty, entry.Bit);
        boxes->addWidget(box);
        FCheckBoxes << box;
    }
    scrlbx = new QScrollArea;
    scrlbx->setObjectName(QStringLiteral("scrlbx"));
    scrlbx->setWidget(content);
    scrlbx->setWidgetResizable(true);
    auto *btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(scrlbx);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);
    if (instance == nullptr)
        instance = this;
}

TfmReasonCodes::~TfmReasonCodes()
{
    if (instance == this)
        instance = nullptr;
}

void TfmReasonCodes::SetCode(uint32_t code)
{
    // Bits with no box are skipped. Example: code 0x5 ticks the boxes tagged 0 and 2 and clears
    // every other box tagged 0 to 31.
    for (int bit = 0; bit < 32; ++bit) {
        const auto found = std::find_if(FCheckBoxes.cbegin(), FCheckBoxes.cend(),
                                        [bit](const QCheckBox *box) { return tagOf(box) == bit; });
        if (found != FCheckBoxes.cend())
            (*found)->setChecked((code >> bit) & 1u);
    }
}

uint32_t TfmReasonCodes::GetCode() const
{
    uint32_t code = 0;
    // Example: boxes tagged 1 and 3 ticked give 0b1010, that is 10.
    for (const QCheckBox *box : FCheckBoxes)
        if (box->isChecked())
            code |= 1u << tagOf(box);
    return code;
}

void TfmReasonCodes::wheelEvent(QWheelEvent *event)
{
    // Both bars move by the vertical wheel delta; subtracting it means a turn towards the user
    // (delta -120) adds 120 and scrolls down or right.
    QScrollBar *bar = event->modifiers().testFlag(Qt::ShiftModifier) ? scrlbx->horizontalScrollBar()
                                                                      : scrlbx->verticalScrollBar();
    bar->setValue(bar->value() - event->angleDelta().y());
    event->accept();
}

// Null until a dialog exists, and again once the registered one is destroyed.
TfmReasonCodes *fmReasonCodes()
{
    return instance;
}

} // namespace wizard
