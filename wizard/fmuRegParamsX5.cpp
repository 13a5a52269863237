/*
 * A wizard page collecting the cashier, tax-office site, sender address, format version and, on
 * re-registration, its reason, all stored into the controller's registration parameters. The
 * constructor prefills the site and sender fields from preset values; FormShow shows the reason
 * row only when the registration is neither the first one nor a fiscal storage replacement. Next
 * checks the fields, throwing an Exception with a message at the first failure, then writes the
 * values and sends the controller to the pre-fiscalization page.
 */
#include "wizard/fmuRegParamsX5.h"

#include "core/wizard/X5File.h"
#include "driver/Exceptions.h"
#include "wizard/PageClasses.h"
#include "wizard/RegUtils.h"
#include "wizard/untController.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace wizard {

namespace {

// Caps typing at 12 characters; whether the content is a valid INN is left to CheckINN in Next.
constexpr int CashierINNLength = 12;
// Reasons 2 to 4 follow the list order; 1 is the FN replacement.
constexpr int32_t FirstListedReason = 2;
constexpr int32_t FNReplacementReason = 1;

// Creates a line edit with the given object name and optional starting text.
QLineEdit *namedEdit(const QString &name, const QString &text = {})
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(name);
    return edit;
}

QComboBox *namedList(const QString &name, const QStringList &items)
{
    auto *list = new QComboBox;
    list->setObjectName(name);
    list->addItems(items);
    return list;
}

} // namespace

TfmRegParamsX5::TfmRegParamsX5(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmRegParamsX5"));
    setWindowTitle(QStringLiteral("Параметры регистрации (X5)"));
    edtCashierName = namedEdit(QStringLiteral("edtCashierName"));
    edtCashierPosition = namedEdit(QStringLiteral("edtCashierPosition"));
    edtCashierINN = namedEdit(QStringLiteral("edtCashierINN"));
    edtCashierINN->setMaxLength(CashierINNLength);
    edtFNSSite = namedEdit(QStringLiteral("edtFNSSite"), QString::fromUtf8(X5TaxOfficeSite));
    edtSenderEmail = namedEdit(QStringLiteral("edtSenderEmail"), QString::fromUtf8(X5SenderEmail));
    // FFD is stored as this list's index, so the order is the encoding: 0 for "1.0", 1 for "1.0
    // beta", 2 for "1.05", 3 for "1.1".
    cbbFFD = namedList(QStringLiteral("cbbFFD"), {QStringLiteral("1.0"), QStringLiteral("1.0 beta"), QStringLiteral("1.05"),
                                                  QStringLiteral("1.1")});
    lblReasonCode = new QLabel(QStringLiteral("Причина перерегистрации:"));
    lblReasonCode->setObjectName(QStringLiteral("lblReasonCode"));
    // The item order fixes the reason number: index 0 becomes 2, index 1 becomes 3, index 2
    // becomes 4.
    cbbReasonCode = namedList(QStringLiteral("cbbReasonCode"), {QStringLiteral("Замена ОФД"), QStringLiteral("Изменение реквизитов"),
                                                                QStringLiteral("Изменение настроек ККТ")});
    auto *hint = new QLabel(QStringLiteral("Нажмите \"Далее\""));
    hint->setObjectName(QStringLiteral("lblHint"));

    auto *form = new QFormLayout(this);
    form->setContentsMargins(24, 24, 24, 24);
    form->addRow(QStringLiteral("ФИО кассира:"), edtCashierName);
    form->addRow(QStringLiteral("Должность кассира:"), edtCashierPosition);
    form->addRow(QStringLiteral("ИНН кассира:"), edtCashierINN);
    form->addRow(QStringLiteral("Сайт ФНС:"), edtFNSSite);
    form->addRow(QStringLiteral("Адрес отправителя:"), edtSenderEmail);
    form->addRow(QStringLiteral("Версия ФФД:"), cbbFFD);
    form->addRow(lblReasonCode, cbbReasonCode);
    form->addRow(hint);
}

void TfmRegParamsX5::FormShow()
{
    const TRegParams &params = Controller().RegParams;
    // Reason is asked for only when an existing registration changes without a new FN.
    const bool reregistration = !params.FirstTime && !params.NewFN;
    lblReasonCode->setVisible(reregistration);
    cbbReasonCode->setVisible(reregistration);
}

void TfmRegParamsX5::Next()
{
    if (edtCashierName->text().isEmpty())
        throw Exception(QStringLiteral("Введите ФИО кассира!"));
    if (edtCashierPosition->text().isEmpty())
        throw Exception(QStringLiteral("Введите должность кассира!"));
    // The cashier INN is optional: an empty field passes, any other text must satisfy CheckINN.
    if (!edtCashierINN->text().isEmpty() && !CheckINN(edtCashierINN->text()))
        throw Exception(QStringLiteral("Некорректный ИНН кассира!"));
    TController &controller = Controller();
    TRegParams &params = controller.RegParams;
    // Position first, then one space, then the name: position "Senior" and name "A. B." give
    // "Senior A. B.".
    params.Cashier = edtCashierPosition->text() + QLatin1Char(' ') + edtCashierName->text();
    params.CashierINN = edtCashierINN->text();
    params.TaxOfficeURL = edtFNSSite->text();
    params.SenderEmail = edtSenderEmail->text();
    params.FFD = cbbFFD->currentIndex();
    // Example: with NewFN set the reason is 1; otherwise picking the second item, index 1, gives 1
    // + 2 = 3.
    params.ReasonCode = params.NewFN ? FNReplacementReason : cbbReasonCode->currentIndex() + FirstListedReason;
    controller.NextPageClass = PageClasses::FiscalizationBefore;
}

} // namespace wizard
