#include "tests/support/WizardFixture.h"

#include "driver/ZelfaFactory.h"
#include "shell/PageQuestion.h"
#include "wizard/TextFileDialogs.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

namespace {

const QString WizardTitle = QStringLiteral("Мастер фискализации");

} // namespace

WizardPageTest::WizardPageTest()
{
    qputenv("XDG_DATA_HOME", FDataHome.path().toUtf8());
    wizard::FreeDriver();
    ZelfaFactory::setBuiltInControlMaker([this] { return device; });
    wizard::Controller() = wizard::TController();
    // The wizard's own hooks end in the one prompt log.
    wizard::SetErrorReporter([this](QWidget *parent, const QString &message) {
        prompts.present(parent, {.kind = TPromptKind::Error, .title = WizardTitle, .text = message});
    });
    wizard::SetInfoReporter([this](QWidget *parent, const QString &message) {
        prompts.present(parent, {.kind = TPromptKind::Information, .title = WizardTitle, .text = message});
    });
    SetQuestionPresenter([this](QWidget *parent, const TOkCancelQuestion &question) {
        return prompts
            .present(parent, {.kind = TPromptKind::Question, .title = question.Title, .text = question.Text,
                              .okCancel = true, .warning = true, .negativeIsDefault = question.CancelIsDefault})
            .accepted;
    });
    wizard::SetTextFileChooser([this](bool save, const QString &proposedName) {
        return prompts
            .present(nullptr, {.kind = save ? TPromptKind::SaveFile : TPromptKind::OpenFile, .text = proposedName})
            .fileName;
    });
}

WizardPageTest::~WizardPageTest()
{
    wizard::FreeDriver();
    ZelfaFactory::setBuiltInControlMaker({});
    wizard::SetTextFileChooser({});
    SetQuestionPresenter({});
    wizard::SetInfoReporter({});
    wizard::SetErrorReporter({});
    wizard::Controller() = wizard::TController();
    qunsetenv("XDG_DATA_HOME");
}
