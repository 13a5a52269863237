/*
 * A tool window edits a 32-bit mask of reasons, with one check box per entry of the reason table.
 * Each box carries its bit number as a tag: SetCode checks boxes from the mask and GetCode ORs the
 * checked boxes' bits back. The boxes are built on first use through TFirstUseControls, restored
 * after building and saved when the form is destroyed. ShowModal runs a local event loop that
 * closeEvent quits, and OK sets the accepted flag before closing. A file-level pointer gives other
 * code the single instance.
 */
#include "pages/fiscal_storage/fmuReasonCodes.h"

#include "core/fiscal_storage/RegistrationReasonCodes.h"
#include "toolkit/ControlParams.h"
#include "toolkit/PageBuilder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Set by the constructor and cleared by the destructor only while it still points to that object.
TfmReasonCodes *gReasonCodes = nullptr;
const QString FormName = QStringLiteral("fmReasonCodes");

} // namespace

TfmReasonCodes *fmReasonCodes()
{
    return gReasonCodes;
}

TfmReasonCodes::TfmReasonCodes(QWidget *parent)
    : TBaseForm(parent, Qt::Tool)
    , FControls(*this, [this] { BuildControls(); })
{
    setObjectName(FormName);
    setWindowTitle(tr("Коды причин изменения сведений о ККТ"));
    resize(730, 519);
    setMinimumWidth(736);
    gReasonCodes = this;
}

void TfmReasonCodes::BuildControls()
{
    TPageBuilder dialog(this, TLayoutKind::Vertical);
    scrlbx = new QScrollArea(this);
    scrlbx->setObjectName(QStringLiteral("scrlbx"));
    scrlbx->setWidgetResizable(true);
    auto *content = new QWidget(scrlbx);
    MarkTransparentContainer(content);
    TPageBuilder boxes(content, TLayoutKind::Vertical);
    std::size_t index = 0;
    for (const TReasonCodeEntry &entry : ReasonCodeTable()) {
        // A check box does not wrap its caption: the long ones scroll sideways (Shift and the wheel).
        auto *box = static_cast<QCheckBox *>(
            boxes.addRow({.name = chkReasons.at(index++), .caption = ReasonCodeExCaption(entry.Bit)}));
        // The bit tag is what FindCheckBox and GetCode match on, so a box's place in the list does
        // not matter.
        ControlTag::set(box, entry.Bit);
        FCheckBoxes.append(box);
    }
    boxes.addStretch();
    scrlbx->setWidget(content);
    // The viewport's wheel events go to eventFilter, which chooses the scroll bar.
    scrlbx->viewport()->installEventFilter(this);
    dialog.addWidget(scrlbx, 1);

    TPageBuilder bottom = dialog.addLayout(TLayoutKind::Horizontal);
    bottom.addStretch();
    bottom.addButtons({{"btnOk", tr("OK"), nullptr, [this] { btnOkClick(); }}}).constFirst()->setDefault(true);
    // Saved states are applied only once all boxes exist.
    FControls.restore();
}

TfmReasonCodes::~TfmReasonCodes()
{
    // The check keeps a newer instance's pointer from being cleared by an older one's destruction.
    if (gReasonCodes == this)
        gReasonCodes = nullptr;
    FControls.save();
}

QCheckBox *TfmReasonCodes::FindCheckBox(int bit) const
{
    // This is a linear search by tag; with no box for the bit, nullptr is returned.
    for (QCheckBox *box : FCheckBoxes)
        if (ControlTag::get(box) == bit)
            return box;
    return nullptr;
}

void TfmReasonCodes::SetCode(uint32_t value)
{
    FControls.ensureBuilt();
    // Bits without a box are skipped: value 5 checks the boxes for bits 0 and 2 and unchecks every
    // other existing box.
    for (int bit = 0; bit < 32; ++bit)
        if (QCheckBox *box = FindCheckBox(bit))
            box->setChecked((value >> bit) & 1u);
}

uint32_t TfmReasonCodes::GetCode()
{
    FControls.ensureBuilt();
    uint32_t code = 0;
    // Boxes tagged 1 and 3 checked give 0x0A; bits without a box always stay 0.
    for (const QCheckBox *box : FCheckBoxes)
        if (box->isChecked())
            code |= 1u << ControlTag::get(box);
    return code;
}

bool TfmReasonCodes::ShowModal()
{
    // A call made while the loop is already running returns false at once.
    if (FLoop)
        return false;
    FControls.ensureBuilt();
    // Reset here so that closing by any route other than OK returns false.
    FAccepted = false;
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    FLoop = &loop;
    // Blocks until closeEvent quits this loop.
    loop.exec();
    FLoop = nullptr;
    hide();
    return FAccepted;
}

void TfmReasonCodes::btnOkClick()
{
    // The flag is set before close(), because closeEvent quits the loop and ShowModal reads the
    // flag right after.
    FAccepted = true;
    close();
}

void TfmReasonCodes::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (FLoop)
        FLoop->quit();
}

bool TfmReasonCodes::eventFilter(QObject *watched, QEvent *event)
{
    if (scrlbx && watched == scrlbx->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // The vertical delta is used if present, otherwise the horizontal one; a notch of 120
        // upward lowers the bar's value by 120.
        const int delta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
        QScrollBar *bar = wheel->modifiers() & Qt::ShiftModifier ? scrlbx->horizontalScrollBar()
                                                                  : scrlbx->verticalScrollBar();
        bar->setValue(bar->value() - delta);
        // Returning true consumes the event, so the scroll area does not scroll a second time.
        return true;
    }
    return TBaseForm::eventFilter(watched, event);
}
