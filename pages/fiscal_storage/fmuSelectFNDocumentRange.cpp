#include "pages/fiscal_storage/fmuSelectFNDocumentRange.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfmSelectFNDocumentRange::TfmSelectFNDocumentRange(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fmSelectFNDocumentRange"));
    setWindowTitle(tr("Выберите диапазон документов"));
    setFont(QFont(QStringLiteral("Tahoma")));
    lblFNInfo = new QLabel(this);
    lblFNInfo->setObjectName(QStringLiteral("lblFNInfo"));
    udFirstDocumentNumber = new QSpinBox(this);
    udFirstDocumentNumber->setObjectName(QStringLiteral("edtFirstDocumentNumber"));
    udLastDocumentNumber = new QSpinBox(this);
    udLastDocumentNumber->setObjectName(QStringLiteral("edtLastDocumentNumber"));
    // A change that would put the last number below the first is refused by the two ranges.
    connect(udFirstDocumentNumber, &QSpinBox::valueChanged, udLastDocumentNumber, &QSpinBox::setMinimum);
    connect(udLastDocumentNumber, &QSpinBox::valueChanged, udFirstDocumentNumber, &QSpinBox::setMaximum);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *range = new QHBoxLayout;
    range->addWidget(udFirstDocumentNumber);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    range->addWidget(udLastDocumentNumber);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFNInfo);
    layout->addWidget(new QLabel(tr("Выберите диапазон документов:"), this));
    layout->addLayout(range);
    layout->addWidget(buttons);
    resize(242, 117);
}

void TfmSelectFNDocumentRange::SetAvailable(int32_t available)
{
    lblFNInfo->setText(tr("В ФН доступно ") + QString::number(available) + tr(" документов"));
    udFirstDocumentNumber->setRange(1, available);
    udLastDocumentNumber->setRange(1, available);
    udLastDocumentNumber->setValue(available);
    udFirstDocumentNumber->setValue(1);
}

int32_t TfmSelectFNDocumentRange::First() const
{
    return udFirstDocumentNumber->value();
}

int32_t TfmSelectFNDocumentRange::Last() const
{
    return udLastDocumentNumber->value();
}

bool QuerySelectFNDocumentRange(int32_t &first, int32_t &last, QWidget *parent)
{
    TfmSelectFNDocumentRange dialog(parent);
    dialog.SetAvailable(last);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    first = dialog.First();
    last = dialog.Last();
    return accepted;
}
