/*
 * Page for the user's INN and the register's RNM. FormShow allows editing only on a first
 * registration or with a new FN; otherwise it shows the values already registered, disabled, under
 * a warning. The INN typing limit depends on whether the user is a legal entity. Next validates
 * the input and asks for confirmation when the RNM does not fit the register. It then stores both
 * values in the registration parameters and moves on to the work mode page.
 */
#include "wizard/pages/fmuINN.h"

#include "core/wizard/INNInput.h"
#include "core/wizard/InputChecks.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "toolkit/Prompts.h"
#include "wizard/frame/PageLook.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>

namespace wizard {

namespace {

// Longest RNM the field accepts.
constexpr int RNMMaxLength = 20;
constexpr int LegalEntityINNLength = 10;
// The INN field is built with this longer limit; FormShow narrows it to 10 for a legal entity.
constexpr int SoleProprietorINNLength = 12;

} // namespace

TfmINN::TfmINN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmINN"));
    setWindowTitle(QStringLiteral("Введите ИНН и РНМ ККТ"));
    BuildControlsOrDefer();
}

void TfmINN::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Form);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRows({
        {.name = edtINN, .caption = QStringLiteral("ИНН:"), .maximum = SoleProprietorINNLength,
         .options = FieldOption::DigitsOnly},
        {.name = edtRNM, .caption = QStringLiteral("РНМ:"), .maximum = RNMMaxLength, .options = FieldOption::DigitsOnly},
        {.name = lblHint, .value = QStringLiteral("Нажмите \"Далее\" для продолжения")},
        {.name = lblInfo,
         .value = QStringLiteral("Внимание! Менять ИНН и РНМ при перерегистрации без замены ФН нельзя!"),
         .options = FieldOption::WordWrap},
    });
    auto *info = FControls.get(lblInfo);
    setWarningColour(*info, true);
    // Shown only by FormShow, when the values cannot be changed.
    info->hide();
}

void TfmINN::FormShow()
{
    const TController &controller = Controller();
    const TRegParams &params = controller.RegParams;
    // INN and RNM can be changed only on a first registration or when the FN is replaced, as the
    // warning in lblInfo says.
    const bool editable = params.FirstTime || params.NewFN;
    auto *inn = FControls.get(edtINN);
    auto *rnm = FControls.get(edtRNM);
    FControls.get(lblInfo)->setVisible(!editable);
    inn->setEnabled(editable);
    rnm->setEnabled(editable);
    // Cleared on every showing, so text typed on an earlier visit does not survive; when the
    // register has values, they replace it below.
    inn->clear();
    rnm->clear();
    // Yur selects the 10-digit limit, otherwise the 12-digit one.
    const int typingLimit = controller.Yur ? LegalEntityINNLength : SoleProprietorINNLength;
    inn->setMaxLength(typingLimit);
    // Only a registration that is not the first has values in the register to read.
    if (!params.FirstTime) {
        TZelfa &driver = Driver();
        DisconnectOnExit disconnect(driver);
        DriverAccess access(driver);
        const TINNInput registered = ReadRegisteredINN(access);
        // A line edit cuts text set from code to its limit: the registered INN is shown whole.
        inn->setMaxLength(std::max(typingLimit, static_cast<int>(registered.INN.size())));
        inn->setText(registered.INN);
        rnm->setText(registered.RNM);
    }
    // Focus goes to the INN field only when it can be edited.
    if (editable) {
        inn->setFocus();
        inn->setCursorPosition(0);
    }
}

void TfmINN::Next()
{
    const TINNInput input{FControls.text(edtINN), FControls.text(edtRNM)};
    // Validation runs first, before the driver is asked whether the RNM fits.
    ValidateINNInput(input);
    // A mismatched RNM only warns: the user may confirm and continue, while declining throws
    // EAbort and stores nothing.
    if (!RNMFitsKKT(Driver(), input) &&
        !PromptQuestion(this, WarningQuestion(QStringLiteral("Внимание!"),
                                              QStringLiteral("Введен некорректный РНМ для данной ККТ\r\nВсе равно продолжить?"),
                                              true)))
        throw EAbort();
    TController &controller = Controller();
    controller.RegParams.INN = input.INN;
    controller.RegParams.RNM = input.RNM;
    controller.NextPageClass = PageClasses::WorkMode;
}

} // namespace wizard
