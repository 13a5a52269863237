/*
 * Lets the user pick the FFD version for the registration, preselecting the one the register
 * reports. Each combo item carries its choice's Code as item data, and Next stores the selected
 * code in RegParams.FFD before moving to the OFD settings page.
 */
#include "wizard/fmuFFD.h"

#include "driver/Exceptions.h"
#include "shell/PageQuestion.h"
#include "wizard/FFDChoice.h"
#include "wizard/PageClasses.h"
#include "wizard/PageWidgets.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace wizard {

TfmFFD::TfmFFD(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmFFD"));
    setWindowTitle(QStringLiteral("Версия ФФД"));
    cbbFFD = new QComboBox;
    cbbFFD->setObjectName(QStringLiteral("cbbFFD"));
    // Item order follows FFDChoices, so FFDChoiceIndex must map a code to its position in that
    // same list.
    for (const TFFDChoice &choice : FFDChoices)
        cbbFFD->addItem(QString::fromUtf8(choice.Text), choice.Code);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(24, 24, 24, 24);
    form->addRow(QStringLiteral("Версия ФФД:"), cbbFFD);
    form->addRow(namedLabel(QStringLiteral("lblHint"), QStringLiteral("Укажите нужные параметры и нажмите \"Далее\"")));
}

void TfmFFD::FormShow()
{
    cbbFFD->setCurrentIndex(FFDChoiceIndex(ReadKKTFFD(Driver())));
}

void TfmFFD::Next()
{
    const int32_t code = cbbFFD->currentData().toInt();
    // When the chosen code needs a warning and the user cancels, EAbort leaves RegParams.FFD and
    // NextPageClass untouched.
    if (FFDChoiceNeedsWarning(Driver(), code) &&
        !AskOkCancel(this, {QStringLiteral("Внимание!"), FFD12WarningText(), true}))
        throw EAbort();
    TController &controller = Controller();
    controller.RegParams.FFD = code;
    controller.NextPageClass = PageClasses::OFDParams;
}

} // namespace wizard
