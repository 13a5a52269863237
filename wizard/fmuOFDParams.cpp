/*
 * Edits the OFD connection settings that go into the registration, optionally filling them from
 * XML template files. FormShow lists the templates found in OFDTemplateFolder behind a placeholder
 * entry, enables fields according to RegParams, loads the current values through ReadOFDValues and
 * keeps a copy in FDefValues. Picking a template loads its file, picking the placeholder restores
 * FDefValues, and the buttons open or save template files directly. Next validates the values,
 * asking the user about doubtful ones, stores them in RegParams and picks the next page by
 * IsOFDSettingMode.
 */
#include "wizard/fmuOFDParams.h"

#include "wizard/FFDChoice.h"
#include "wizard/OFDParamsInput.h"
#include "wizard/PageClasses.h"
#include "wizard/PageWidgets.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace wizard {

namespace {

// File dialog filter: XML files first, then any file.
const QString TemplateFilter = QStringLiteral("*.xml (*.xml);;*.* (*)");
// Length passed for the marking server and sender e-mail fields.
constexpr int KMFieldLength = 64;

} // namespace

TfmOFDParams::TfmOFDParams(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmOFDParams"));
    setWindowTitle(QStringLiteral("Настройки ОФД"));
    cbTemplate = new QComboBox;
    cbTemplate->setObjectName(QStringLiteral("cbTemplate"));
    edtOFDServer = namedEdit(QStringLiteral("edtOFDServer"));
    edtOFDPort = namedEdit(QStringLiteral("edtOFDPort"));
    edtOFDName = namedEdit(QStringLiteral("edtOFDName"));
    edtOFDUrl = namedEdit(QStringLiteral("edtOFDUrl"));
    edtINNOFD = namedEdit(QStringLiteral("edtINNOFD"));
    edtTaxOfficeURL = namedEdit(QStringLiteral("edtTaxOfficeURL"));
    lblServerKM = namedLabel(QStringLiteral("lblServerKM"), QStringLiteral("Сервер КМ:"));
    edtServerKM = namedEdit(QStringLiteral("edtServerKM"), KMFieldLength);
    lblPortKM = namedLabel(QStringLiteral("lblPortKM"), QStringLiteral("Порт сервера КМ:"));
    edtPortKM = namedEdit(QStringLiteral("edtPortKM"), 0, true);
    edtSenderEmail = namedEdit(QStringLiteral("edtSenderEmail"), KMFieldLength);
    auto *btnOpenFile = namedButton(QStringLiteral("btnOpenFile"), QStringLiteral("Открыть шаблон..."));
    auto *btnSaveFile = namedButton(QStringLiteral("btnSaveFile"), QStringLiteral("Сохранить шаблон..."));

    auto *form = new QFormLayout(this);
    form->setContentsMargins(24, 12, 24, 12);
    auto *templateRow = new QHBoxLayout;
    templateRow->addWidget(cbTemplate, 1);
    templateRow->addWidget(btnOpenFile);
    templateRow->addWidget(btnSaveFile);
    form->addRow(QStringLiteral("Шаблоны:"), templateRow);
    form->addRow(QStringLiteral("Сервер ОФД (URL):"), edtOFDServer);
    form->addRow(QStringLiteral("Порт сервера ОФД:"), edtOFDPort);
    form->addRow(QStringLiteral("Имя ОФД:"), edtOFDName);
    form->addRow(QStringLiteral("URL ОФД:"), edtOFDUrl);
    form->addRow(QStringLiteral("ИНН ОФД:"), edtINNOFD);
    form->addRow(QStringLiteral("URL налог. органа:"), edtTaxOfficeURL);
    form->addRow(lblServerKM, edtServerKM);
    form->addRow(lblPortKM, edtPortKM);
    form->addRow(QStringLiteral("E-mail отправителя:"), edtSenderEmail);
    form->addRow(namedLabel(QStringLiteral("lblHint"), QStringLiteral("Введите нужные настройки и нажмите  \"Далее\"")));

    // Programmatic index changes also emit this signal, which is why FormShow blocks it while
    // rebuilding the list.
    connect(cbTemplate, &QComboBox::currentIndexChanged, this,
            [this](int index) { RunGuarded(this, [this, index] { cbTemplateChange(index); }); });
    connect(btnOpenFile, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnOpenFileClick(); }); });
    connect(btnSaveFile, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnSaveFileClick(); }); });
}

TOFDValues TfmOFDParams::Values() const
{
    // Positional initialisation: the order here must match the member order of TOFDValues, unlike
    // SetValues, which assigns by name.
    return {edtOFDServer->text(), edtOFDPort->text(),      edtOFDName->text(), edtOFDUrl->text(),
            edtINNOFD->text(),    edtTaxOfficeURL->text(), edtServerKM->text(), edtPortKM->text(),
            edtSenderEmail->text()};
}

void TfmOFDParams::SetValues(const TOFDValues &values)
{
    edtOFDServer->setText(values.OFDServer);
    edtOFDPort->setText(values.OFDPort);
    edtOFDName->setText(values.OFDName);
    edtOFDUrl->setText(values.OFDUrl);
    edtINNOFD->setText(values.INNOFD);
    edtTaxOfficeURL->setText(values.TaxOfficeURL);
    edtServerKM->setText(values.ServerKM);
    edtPortKM->setText(values.PortKM);
    edtSenderEmail->setText(values.SenderEmail);
}

void TfmOFDParams::FormShow()
{
    {
        // Blocks signals while the combo is rebuilt, so clear, addItem and setCurrentIndex do not
        // reach cbTemplateChange and load values before FormShow reads the register.
        const QSignalBlocker blocker(cbTemplate);
        cbTemplate->clear();
        cbTemplate->addItem(QStringLiteral("--Выбрать шаблон--"));
        // FFileList keeps the paths in combo order without the placeholder, so combo index i maps
        // to FFileList[i - 1].
        FFileList = OFDTemplateFiles(OFDTemplateFolder());
        for (const QString &file : FFileList)
            cbTemplate->addItem(OFDTemplateName(file));
        cbTemplate->setCurrentIndex(0);
        // Enough rows to show every entry without scrolling, and at least one.
        cbTemplate->setMaxVisibleItems(std::max(1, cbTemplate->count()));
    }
    const TRegParams &params = Controller().RegParams;
    // Server and port are editable only when OFD exchange is enabled in RegParams.
    edtOFDServer->setEnabled(params.OFDEnabled);
    edtOFDPort->setEnabled(params.OFDEnabled);
    // The marking server fields are enabled only for FFD12.
    const bool markingServer = params.FFD == FFD12;
    for (QWidget *widget : {static_cast<QWidget *>(lblServerKM), static_cast<QWidget *>(edtServerKM),
                            static_cast<QWidget *>(lblPortKM), static_cast<QWidget *>(edtPortKM)})
        widget->setEnabled(markingServer);

    TZelfa &driver = Driver();
    DisconnectOnExit disconnect(driver);
    DriverAccess access(driver);
    // The current field contents are passed to ReadOFDValues, and its result is put into the
    // fields.
    SetValues(ReadOFDValues(access, params, Values()));
    // Snapshot taken after the read, so choosing the placeholder entry restores these values
    // rather than a template's.
    FDefValues = Values();
}

void TfmOFDParams::cbTemplateChange(int index)
{
    // With only the placeholder there is no template to pick; a negative index means no selection.
    if (cbTemplate->count() <= 1 || index < 0)
        return;
    if (index == 0)
        SetValues(FDefValues);
    else
        LoadTemplate(FFileList.at(index - 1));
}

void TfmOFDParams::LoadTemplate(const QString &fileName)
{
    // When LoadOFDTemplateFile returns no value, the fields are left unchanged.
    if (const std::optional<TOFDValues> values = LoadOFDTemplateFile(fileName))
        SetValues(*values);
}

void TfmOFDParams::SaveTemplate(const QString &fileName)
{
    SaveOFDTemplateFile(OFDTemplateFolder(), fileName, Values());
}

void TfmOFDParams::btnOpenFileClick()
{
    // An empty name from a cancelled dialog loads nothing.
    const QString fileName = QFileDialog::getOpenFileName(this, {}, OFDTemplateFolder(), TemplateFilter);
    if (!fileName.isEmpty())
        LoadTemplate(fileName);
}

void TfmOFDParams::btnSaveFileClick()
{
    const QString folder = OFDTemplateFolder();
    // Creates the template folder if it does not exist, so the dialog can open in it.
    QDir().mkpath(folder);
    QFileDialog dialog(this, {}, folder, TemplateFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets ".xml".
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    // Saves only when the dialog is accepted with a selected file, and then uses the first one.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveTemplate(dialog.selectedFiles().constFirst());
}

void TfmOFDParams::Next()
{
    TController &controller = Controller();
    const TOFDValues values = Values();
    // The callback lets ValidateOFDValues ask OK/Cancel questions on this page.
    ValidateOFDValues(values, controller.RegParams,
                      [this](const TOkCancelQuestion &question) { return AskOkCancel(this, question); });
    // Reached only after ValidateOFDValues returns.
    StoreOFDValues(values, controller.RegParams);
    // In OFD settings mode the wizard goes on to network type selection; otherwise it goes to the
    // user parameters page.
    controller.NextPageClass = controller.IsOFDSettingMode ? PageClasses::SelectNetType : PageClasses::UserParams;
}

} // namespace wizard
