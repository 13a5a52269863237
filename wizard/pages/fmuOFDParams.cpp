/*
 * Page that collects the OFD settings for the registration. On every showing it refills the
 * template combo from the template folder, enables the OFD server fields only when OFD exchange is
 * on, and enables the marking-server fields only for FFD12. It then fills all fields from
 * ReadOFDValues and keeps that result in FDefValues. Choosing a template entry loads that file's
 * values, and the first entry restores FDefValues; the buttons open any template file or save the
 * current fields as one. Next validates and stores the values, then goes to the network type
 * choice in OFD-setting mode, or else to the user parameters.
 */
#include "wizard/pages/fmuOFDParams.h"

#include "core/wizard/FFDChoice.h"
#include "core/wizard/OFDParamsInput.h"
#include "core/wizard/PageClasses.h"
#include "core/wizard/untController.h"
#include "core/wizard/untDriver.h"
#include "toolkit/Prompts.h"
#include "wizard/frame/PageLook.h"
#include "wizard/frame/WizardErrors.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>

namespace wizard {

namespace {

// File dialog filter: XML templates first, all files second.
const QString TemplateFilter = QStringLiteral("*.xml (*.xml);;*.* (*)");
// Longest text the marking server and sender e-mail fields accept.
constexpr int KMFieldLength = 64;

} // namespace

TfmOFDParams::TfmOFDParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmOFDParams"));
    setWindowTitle(QStringLiteral("Настройки ОФД"));
    BuildControlsOrDefer();
}

void TfmOFDParams::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Form);
    page.layout()->setContentsMargins(24, 12, 24, 12);
    TPageBuilder templateRow = page.addCaptionedLayout(QStringLiteral("Шаблоны:"), TLayoutKind::Horizontal);
    QWidget *templates = templateRow.addRow(
        {.name = cbTemplate,
         .onChange = [this] { RunGuarded(this, [this] { cbTemplateChange(FControls.index(cbTemplate)); }); }});
    templateRow.addButtons({
        {"btnOpenFile", QStringLiteral("Открыть шаблон..."), nullptr,
         [this] { RunGuarded(this, [this] { btnOpenFileClick(); }); }},
        {"btnSaveFile", QStringLiteral("Сохранить шаблон..."), nullptr,
         [this] { RunGuarded(this, [this] { btnSaveFileClick(); }); }},
    });
    // Only the combo grows with the row; the buttons keep their size.
    templateRow.setStretch(templates, 1);
    page.addRows({
        {.name = edtOFDServer, .caption = QStringLiteral("Сервер ОФД (URL):")},
        {.name = edtOFDPort, .caption = QStringLiteral("Порт сервера ОФД:")},
        {.name = edtOFDName, .caption = QStringLiteral("Имя ОФД:")},
        {.name = edtOFDUrl, .caption = QStringLiteral("URL ОФД:")},
        {.name = edtINNOFD, .caption = QStringLiteral("ИНН ОФД:")},
        {.name = edtTaxOfficeURL, .caption = QStringLiteral("URL налог. органа:")},
        {.name = edtServerKM, .caption = QStringLiteral("Сервер КМ:"), .maximum = KMFieldLength},
        {.name = edtPortKM, .caption = QStringLiteral("Порт сервера КМ:"), .options = FieldOption::DigitsOnly},
        {.name = edtSenderEmail, .caption = QStringLiteral("E-mail отправителя:"), .maximum = KMFieldLength},
        {.name = lblHint,
         .value = QStringLiteral("Введите нужные настройки и нажмите  \"Далее\"")},
    });
    // Gives the captions of the two marking-server fields their own names, which FormShow uses to
    // enable or disable each caption with its edit.
    nameCaption(page, FControls.get(edtServerKM), lblServerKM);
    nameCaption(page, FControls.get(edtPortKM), lblPortKM);
}

TOFDValues TfmOFDParams::Values() const
{
    // Positional: the nine texts must stay in the order TOFDValues expects.
    return {FControls.text(edtOFDServer), FControls.text(edtOFDPort),      FControls.text(edtOFDName),
            FControls.text(edtOFDUrl),    FControls.text(edtINNOFD),       FControls.text(edtTaxOfficeURL),
            FControls.text(edtServerKM),  FControls.text(edtPortKM),       FControls.text(edtSenderEmail)};
}

void TfmOFDParams::SetValues(const TOFDValues &values)
{
    FControls.setText(edtOFDServer, values.OFDServer);
    FControls.setText(edtOFDPort, values.OFDPort);
    FControls.setText(edtOFDName, values.OFDName);
    FControls.setText(edtOFDUrl, values.OFDUrl);
    FControls.setText(edtINNOFD, values.INNOFD);
    FControls.setText(edtTaxOfficeURL, values.TaxOfficeURL);
    FControls.setText(edtServerKM, values.ServerKM);
    FControls.setText(edtPortKM, values.PortKM);
    FControls.setText(edtSenderEmail, values.SenderEmail);
}

void TfmOFDParams::FormShow()
{
    QComboBox *templates = FControls.get(cbTemplate);
    {
        // Signals are blocked while the list is rebuilt, so clearing and refilling it does not
        // call cbTemplateChange and overwrite the fields.
        const QSignalBlocker blocker(templates);
        templates->clear();
        // Entry 0 is the placeholder that restores the shown values; entry i+1 stands for
        // FFileList[i].
        templates->addItem(QStringLiteral("--Выбрать шаблон--"));
        FFileList = OFDTemplateFiles(OFDTemplateFolder());
        for (const QString &file : FFileList)
            templates->addItem(OFDTemplateName(file));
        templates->setCurrentIndex(0);
        // The drop-down lists every entry at once, for example 5 entries for 4 template files.
        templates->setMaxVisibleItems(std::max(1, templates->count()));
    }
    const TRegParams &params = Controller().RegParams;
    FControls.setEnabled(edtOFDServer, params.OFDEnabled);
    FControls.setEnabled(edtOFDPort, params.OFDEnabled);
    // The marking-server fields apply only when FFD12 was chosen on the FFD page.
    const bool markingServer = params.FFD == FFD12;
    FControls.setEnabled(lblServerKM, markingServer);
    FControls.setEnabled(edtServerKM, markingServer);
    FControls.setEnabled(lblPortKM, markingServer);
    FControls.setEnabled(edtPortKM, markingServer);

    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    DriverAccess access(driver);
    // The current field values go into ReadOFDValues together with the parameters, and its result
    // replaces them.
    SetValues(ReadOFDValues(access, params, Values()));
    // Taken after the fields are filled, so choosing the placeholder later restores exactly what
    // this showing displayed.
    FDefValues = Values();
}

void TfmOFDParams::cbTemplateChange(int index)
{
    // Nothing to do when only the placeholder exists or the combo reports no selection (-1).
    if (FControls.get(cbTemplate)->count() <= 1 || index < 0)
        return;
    // Index 0 restores the shown values; index 2, for example, loads FFileList[1].
    if (index == 0)
        SetValues(FDefValues);
    else
        LoadTemplate(FFileList.at(index - 1));
}

void TfmOFDParams::LoadTemplate(const QString &fileName)
{
    // When LoadOFDTemplateFile returns no value, the fields stay unchanged.
    if (const std::optional<TOFDValues> values = LoadOFDTemplateFile(fileName))
        SetValues(*values);
}

void TfmOFDParams::SaveTemplate(const QString &fileName)
{
    SaveOFDTemplateFile(fileName, Values());
}

void TfmOFDParams::btnOpenFileClick()
{
    // The file may lie outside the template folder; it is loaded but not added to the combo.
    const QString fileName = PromptOpenFile(this, OFDTemplateFolder(), TemplateFilter);
    if (!fileName.isEmpty())
        LoadTemplate(fileName);
}

void TfmOFDParams::btnSaveFileClick()
{
    const QString folder = OFDTemplateFolder();
    // Created first, so the save dialog can open in the folder even before any template exists.
    QDir().mkpath(folder);
    // Saving adds the ".xml" a typed name lacks.
    const QString fileName = PromptSaveFile(this, folder, TemplateFilter);
    if (!fileName.isEmpty())
        SaveTemplate(fileName);
}

void TfmOFDParams::Next()
{
    TController &controller = Controller();
    const TOFDValues values = Values();
    // Validation runs before storing, and it can put questions to the user on this page through
    // the callback.
    ValidateOFDValues(values, controller.RegParams,
                      [this](const TPrompt &question) { return PromptQuestion(this, question); });
    StoreOFDValues(values, controller.RegParams);
    // The page serves both OFD setting alone, which continues to network setup, and registration,
    // which continues to the user's data.
    controller.NextPageClass = controller.IsOFDSettingMode ? PageClasses::SelectNetType : PageClasses::UserParams;
}

} // namespace wizard
