/*
 * A small dialog picks a first and a last document number within 1..available, using two spin
 * boxes linked so that the first cannot pass the last. QuerySelectFNDocumentRange builds the
 * dialog and takes the count through its last argument. It then runs the dialog modally and copies
 * both spin values back out.
 */
#include "pages/fiscal_storage/fmuSelectFNDocumentRange.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>

TfmSelectFNDocumentRange::TfmSelectFNDocumentRange(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmSelectFNDocumentRange"));
    setWindowTitle(tr("Выберите диапазон документов"));
    setFont(QFont(QStringLiteral("Tahoma")));
    TPageBuilder dialog(this, TLayoutKind::Vertical);
    dialog.addRows({
        {.name = lblFNInfo},
        {.kind = TFieldKind::Label, .value = tr("Выберите диапазон документов:")},
    });
    TPageBuilder range = dialog.addLayout(TLayoutKind::Horizontal);
    range.addRows({
        {.name = edtFirstDocumentNumber},
        {.kind = TFieldKind::Label, .value = QStringLiteral("-")},
        {.name = edtLastDocumentNumber},
    });
    auto *first = FControls.get(edtFirstDocumentNumber);
    auto *last = FControls.get(edtLastDocumentNumber);
    // A change that would put the last number below the first is refused by the two ranges.
    connect(first, &QSpinBox::valueChanged, last, &QSpinBox::setMinimum);
    connect(last, &QSpinBox::valueChanged, first, &QSpinBox::setMaximum);
    auto *buttons = new QDialogButtonBox(this);
    // OK is the default button, so Enter accepts.
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    dialog.addWidget(buttons);
    resize(242, 117);
}

void TfmSelectFNDocumentRange::SetAvailable(int32_t available)
{
    FControls.setText(lblFNInfo, tr("В ФН доступно ") + QString::number(available) + tr(" документов"));
    auto *first = FControls.get(edtFirstDocumentNumber);
    auto *last = FControls.get(edtLastDocumentNumber);
    // Qt makes the minimum the only legal value when the maximum is below it, so an available
    // count of 0 leaves both boxes fixed at 1.
    first->setRange(1, available);
    last->setRange(1, available);
    // With 50 available, last becomes 50 and first becomes 1, so the range opens as 1..50.
    last->setValue(available);
    first->setValue(1);
}

int32_t TfmSelectFNDocumentRange::First() const
{
    return FControls.number(edtFirstDocumentNumber);
}

int32_t TfmSelectFNDocumentRange::Last() const
{
    return FControls.number(edtLastDocumentNumber);
}

bool QuerySelectFNDocumentRange(int32_t &first, int32_t &last, QWidget *parent)
{
    TfmSelectFNDocumentRange dialog(parent);
    // last is used both ways: its incoming value is the number of documents available, and it is
    // overwritten with the chosen last number.
    dialog.SetAvailable(last);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Both values are copied even when the dialog was cancelled.
    first = dialog.First();
    last = dialog.Last();
    return accepted;
}
