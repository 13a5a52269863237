/*
 * Page that chooses the FFD version. FormShow selects the combo entry that matches the version the
 * register reports. Next stores the chosen code in the registration parameters and moves on to the
 * OFD settings. When FFDChoiceNeedsWarning asks for it, Next first shows the FFD12 warning and
 * waits for the user to confirm.
 */
#include "wizard/pages/fmuFFD.h"

#include "core/wizard/FFDChoice.h"
#include "core/wizard/InputChecks.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "driver/Exceptions.h"
#include "toolkit/Prompts.h"

#include <QLayout>

namespace wizard {

TfmFFD::TfmFFD(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmFFD"));
    setWindowTitle(QStringLiteral("Версия ФФД"));
    BuildControlsOrDefer();
}

void TfmFFD::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Form);
    page.layout()->setContentsMargins(24, 24, 24, 24);
    page.addRows({
        CodedCombo({.name = cbbFFD, .caption = QStringLiteral("Версия ФФД:")}, FFDChoices()),
        {.name = lblHint,
         .value = QStringLiteral("Укажите нужные параметры и нажмите \"Далее\"")},
    });
}

void TfmFFD::FormShow()
{
    FControls.setIndex(cbbFFD, FFDChoiceIndex(ReadKKTFFD(Driver())));
}

void TfmFFD::Next()
{
    // The combo's item data holds the FFD code, not the row index.
    const int32_t code = FControls.itemData(cbbFFD).toInt();
    if (FFDChoiceNeedsWarning(Driver(), code) &&
        !PromptQuestion(this, WarningQuestion(QStringLiteral("Внимание!"), FFD12WarningText(), true)))
        throw EAbort();
    TController &controller = Controller();
    controller.RegParams.FFD = code;
    controller.NextPageClass = PageClasses::OFDParams;
}

} // namespace wizard
