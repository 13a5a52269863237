/*
 * Dialog of check boxes, one for each registration reason bit listed in ReasonCodeTable, that
 * converts between a 32-bit code and the boxes. The boxes are built lazily by ensureBuilt on the
 * first SetCode, ScrollBox or showing. GetCode treats unbuilt boxes as unchecked. The first dialog
 * created is remembered as the one fmReasonCodes returns, until that dialog is destroyed.
 */
#include "wizard/pages/fmuReasonCodes.h"

#include "core/fiscal_storage/RegistrationReasonCodes.h"

#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace wizard {

namespace {

constexpr int MinimumWidth = 736;
// The first dialog constructed; later ones do not replace it, and it is cleared when that dialog
// is destroyed.
TfmReasonCodes *instance = nullptr;

// One box for each bit of the code, named by the bit's number.
constexpr auto &ReasonBoxes = NumberedIds<TCheckId, "chkReason", 32>;

} // namespace

TfmReasonCodes::TfmReasonCodes(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("fmReasonCodes"));
    setWindowTitle(QStringLiteral("Коды причин изменения сведений о ККТ"));
    setMinimumWidth(MinimumWidth);
    if (instance == nullptr)
        instance = this;
}

void TfmReasonCodes::ensureBuilt()
{
    // scrlbx also marks whether the dialog is built: it is set only here, once the boxes exist.
    if (scrlbx != nullptr)
        return;
    auto *content = new QWidget;
    TPageBuilder boxes(content, TLayoutKind::Vertical);
    // Only bits listed in the table get a box, although ReasonBoxes names ids for all 32 bits.
    for (const TReasonCodeEntry &entry : ReasonCodeTable())
        boxes.addRow({.name = ReasonBoxes.at(entry.Bit), .caption = ReasonCodeExCaption(entry.Bit)});
    // The boxes scroll inside the dialog; the wheel anywhere in it scrolls them.
    scrlbx = new QScrollArea(this);
    scrlbx->setObjectName(QStringLiteral("scrlbx"));
    scrlbx->setWidget(content);
    scrlbx->setWidgetResizable(true);
    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addWidget(scrlbx);
    QPushButton *btnOK = page.addButtons({{"btnOK", QStringLiteral("OK"), nullptr, [this] { accept(); }}}).constFirst();
    btnOK->setDefault(true);
    page.layout()->setAlignment(btnOK, Qt::AlignHCenter);
}

TfmReasonCodes::~TfmReasonCodes()
{
    if (instance == this)
        instance = nullptr;
}

void TfmReasonCodes::SetCode(uint32_t code)
{
    ensureBuilt();
    for (const TReasonCodeEntry &entry : ReasonCodeTable())
        FControls.setChecked(ReasonBoxes.at(entry.Bit), (code >> entry.Bit) & 1u);
}

uint32_t TfmReasonCodes::GetCode() const
{
    // Boxes not built yet are boxes nobody checked.
    uint32_t code = 0;
    // GetCode is const and cannot build the boxes, so it checks whether they exist.
    if (scrlbx == nullptr)
        return code;
    for (const TReasonCodeEntry &entry : ReasonCodeTable())
        if (FControls.isChecked(ReasonBoxes.at(entry.Bit)))
            code |= 1u << entry.Bit;
    // For example, checked boxes for bits 1 and 3 give 2 | 8 = 10.
    return code;
}

QScrollArea *TfmReasonCodes::ScrollBox()
{
    ensureBuilt();
    return scrlbx;
}

void TfmReasonCodes::setVisible(bool visible)
{
    // Built before the first showing, so the dialog never appears empty.
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
}

void TfmReasonCodes::wheelEvent(QWheelEvent *event)
{
    // Shift turns the wheel into horizontal scrolling; scrlbx exists here because showing the
    // dialog built it.
    QScrollBar *bar = event->modifiers().testFlag(Qt::ShiftModifier) ? scrlbx->horizontalScrollBar()
                                                                      : scrlbx->verticalScrollBar();
    // A forward wheel notch of 120 lowers the bar's value by 120, which scrolls up.
    bar->setValue(bar->value() - event->angleDelta().y());
    // Accepted so the event does not pass on to the parent.
    event->accept();
}

TfmReasonCodes *fmReasonCodes()
{
    return instance;
}

} // namespace wizard
