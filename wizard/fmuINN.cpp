/*
 * Collects the taxpayer INN and the RNM for the registration. Both fields are editable only for a
 * first registration or when the FN is replaced; otherwise they are locked and a warning is shown.
 * In every re-registration the values already registered are read from the register and filled in.
 * Next validates the input, asks for confirmation when the RNM does not fit this register, stores
 * both values in RegParams and moves to the work mode page.
 */
#include "wizard/fmuINN.h"

#include "driver/Exceptions.h"
#include "shell/PageQuestion.h"
#include "wizard/INNInput.h"
#include "wizard/PageClasses.h"
#include "wizard/PageWidgets.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace wizard {

namespace {

// Maximum RNM length and the two INN lengths; the INN edit is created with the longer one and
// FormShow narrows it when Yur is set.
constexpr int RNMMaxLength = 20;
constexpr int LegalEntityINNLength = 10;
constexpr int SoleProprietorINNLength = 12;

} // namespace

TfmINN::TfmINN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmINN"));
    setWindowTitle(QStringLiteral("Введите ИНН и РНМ ККТ"));
    edtINN = namedEdit(QStringLiteral("edtINN"), SoleProprietorINNLength, true);
    edtRNM = namedEdit(QStringLiteral("edtRNM"), RNMMaxLength, true);
    lblInfo = namedLabel(QStringLiteral("lblInfo"),
                         QStringLiteral("Внимание! Менять ИНН и РНМ при перерегистрации без замены ФН нельзя!"));
    lblInfo->setWordWrap(true);
    setWarningColour(*lblInfo, true);
    lblInfo->hide();

    auto *form = new QFormLayout(this);
    form->setContentsMargins(24, 24, 24, 24);
    form->addRow(QStringLiteral("ИНН:"), edtINN);
    form->addRow(QStringLiteral("РНМ:"), edtRNM);
    form->addRow(namedLabel(QStringLiteral("lblHint"), QStringLiteral("Нажмите \"Далее\" для продолжения")));
    form->addRow(lblInfo);
}

void TfmINN::FormShow()
{
    const TController &controller = Controller();
    const TRegParams &params = controller.RegParams;
    const bool editable = params.FirstTime || params.NewFN;
    lblInfo->setVisible(!editable);
    edtINN->setEnabled(editable);
    edtRNM->setEnabled(editable);
    // Cleared before any read, so a first registration never shows values from an earlier visit.
    edtINN->clear();
    edtRNM->clear();
    // For example, with Yur set the INN accepts 10 characters, otherwise 12.
    edtINN->setMaxLength(controller.Yur ? LegalEntityINNLength : SoleProprietorINNLength);
    // Every re-registration fills in the registered INN and RNM, even when a new FN makes them
    // editable.
    if (!params.FirstTime) {
        TZelfa &driver = Driver();
        DisconnectOnExit disconnect(driver);
        DriverAccess access(driver);
        const TINNInput registered = ReadRegisteredINN(access);
        edtINN->setText(registered.INN);
        edtRNM->setText(registered.RNM);
    }
    if (editable) {
        edtINN->setFocus();
        edtINN->setCursorPosition(0);
    }
}

void TfmINN::Next()
{
    const TINNInput input{edtINN->text(), edtRNM->text()};
    ValidateINNInput(input);
    // Cancelling throws EAbort, so neither value is stored and the page does not advance.
    if (!RNMFitsKKT(Driver(), input) &&
        !AskOkCancel(this, {QStringLiteral("Внимание!"),
                            QStringLiteral("Введен некорректный РНМ для данной ККТ\r\nВсе равно продолжить?"), true}))
        throw EAbort();
    TController &controller = Controller();
    controller.RegParams.INN = input.INN;
    controller.RegParams.RNM = input.RNM;
    controller.NextPageClass = PageClasses::WorkMode;
}

} // namespace wizard
