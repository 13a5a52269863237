/*
 * Page that asks for the cashier's name and position before the FN archive is closed. Next rejects
 * an empty field, writes the name into the register, and only then points the controller to the
 * close page. If the write throws, the next page is not set.
 */
#include "wizard/fmuBeforeCloseFN.h"

#include "driver/Exceptions.h"
#include "wizard/FNClosing.h"
#include "wizard/PageClasses.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace wizard {

namespace {

// The line edit stops typing at this length, so this page never sends the register a longer name.
constexpr int CashierMaxLength = 64;

} // namespace

TfmBeforeCloseFN::TfmBeforeCloseFN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmBeforeCloseFN"));
    setWindowTitle(QStringLiteral("Закрытие архива ФН"));
    auto *lblHint = new QLabel(QStringLiteral("Введите имя и должность кассира и нажмите \"Далее\", \nчтобы закрыть архив ФН"));
    lblHint->setObjectName(QStringLiteral("lblHint"));
    auto *lblCashier = new QLabel(QStringLiteral("Имя и должность кассира:"));
    lblCashier->setObjectName(QStringLiteral("lblCashier"));
    edtCashier = new QLineEdit;
    edtCashier->setObjectName(QStringLiteral("edtCashier"));
    edtCashier->setMaxLength(CashierMaxLength);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->addWidget(lblHint);
    column->addSpacing(12);
    column->addWidget(lblCashier);
    column->addWidget(edtCashier);
    column->addStretch();
}

void TfmBeforeCloseFN::Next()
{
    // Blanks count as a name: the register keeps what is typed.
    if (edtCashier->text().isEmpty())
        throw Exception(QStringLiteral("Введите имя и должность кассира"));
    WriteCloseFNCashier(Driver(), edtCashier->text());
    Controller().NextPageClass = PageClasses::CloseFN;
}

} // namespace wizard
