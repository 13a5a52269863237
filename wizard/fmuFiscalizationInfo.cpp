/*
 * Shows the result of a registration or re-registration as read back from the register, formatted
 * at the register's receipt width. FormShow reads the result into the controller's RegParams,
 * builds the report into FSlip and puts its lines into a read-only memo. The buttons print the
 * memo's lines on the register, save them to a text file or, in X5 mode only, write the chain's
 * registration report built from RegParams. Next leads to the final message page.
 */
#include "wizard/fmuFiscalizationInfo.h"

#include "core/wizard/X5File.h"
#include "wizard/PageClasses.h"
#include "wizard/RegistrationRun.h"
#include "wizard/RegReport.h"
#include "wizard/TextFileDialogs.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"
#include "wizard/WizardErrors.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizard {

namespace {

// Local helpers that create a widget and set its object name in one step.
QPushButton *namedButton(const QString &name, const QString &text)
{
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

QLabel *namedLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

} // namespace

TfmFiscalizationInfo::TfmFiscalizationInfo(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmFiscalizationInfo"));
    setWindowTitle(QStringLiteral("Печать чека о фискализации"));
    lbl1 = namedLabel(QStringLiteral("lbl1"), {});
    Memo = new QPlainTextEdit;
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    Memo->setFont(fixed);
    btnPrintReceipt = namedButton(QStringLiteral("btnPrintReceipt"), QStringLiteral("Распечатать чек для регистрации в ЛК ОФД"));
    btnSave = namedButton(QStringLiteral("btnSave"), QStringLiteral("Сохранить..."));
    btnSaveX5 = namedButton(QStringLiteral("btnSaveX5"), QStringLiteral("Сохранить в формате X5..."));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnPrintReceipt);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnSaveX5);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbl1);
    layout->addWidget(Memo);
    layout->addLayout(buttons);
    layout->addWidget(namedLabel(QStringLiteral("lblOFDCabinet"), QStringLiteral("Необходимо зарегистрировать ККТ в личном кабинете ОФД")));
    layout->addWidget(namedLabel(QStringLiteral("lblNext"), QStringLiteral("Для продолжения нажмите \"Далее\"")));

    connect(btnPrintReceipt, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnPrintReceiptClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnSaveClick(); }); });
    connect(btnSaveX5, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnSaveX5Click(); }); });
}

void TfmFiscalizationInfo::FormShow()
{
    TController &controller = Controller();
    TRegParams &params = controller.RegParams;
    TRegistrationRun run(Driver());
    // A failed read is shown; the report then holds the record as far as it was read.
    RunGuarded(this, [&] { run.ReadRegistrationResult(params); });
    FSlip.Clear();
    // The slip takes the register's own receipt width, so the lines built here fit the receipt
    // that btnPrintReceiptClick prints.
    FSlip.SetWidth(run.GetReceiptWidth());
    FSlip.SetRightAligned(true);
    // FirstTime chooses between the registration and the re-registration heading.
    lbl1->setText(params.FirstTime ? QStringLiteral("Произведена фискализация ККТ со следующими параметрами:")
                                   : QStringLiteral("Произведена перерегистрация ККТ со следующими параметрами:"));
    Memo->clear();
    BuildRegReport(FSlip, params, true);
    Memo->setPlainText(FSlip.Lines().join(QLatin1Char('\n')));
    // The X5 save button is hidden unless the controller is in X5 mode.
    btnSaveX5->setVisible(controller.X5Mode);
}

void TfmFiscalizationInfo::Next()
{
    Controller().NextPageClass = PageClasses::FinalMessage;
}

void TfmFiscalizationInfo::btnPrintReceiptClick()
{
    // Prints whatever the memo holds, split back into lines; the memo is read-only, so this is the
    // report built in FormShow.
    TRegistrationRun(Driver()).PrintReport(Memo->toPlainText().split(QLatin1Char('\n')));
}

void TfmFiscalizationInfo::btnSaveClick()
{
    // Offers "Fiscalization" as the default file name; an empty result, as from a cancelled
    // dialog, writes nothing.
    const QString fileName = ChooseTextFileToSave(this, QStringLiteral("Fiscalization"));
    if (!fileName.isEmpty())
        WriteX5File(fileName, Memo->toPlainText().split(QLatin1Char('\n')));
}

void TfmFiscalizationInfo::btnSaveX5Click()
{
    const TRegParams &params = Controller().RegParams;
    // The X5 file name uses DocType, KKTSerial and DateTime from RegParams together with
    // RegParams.X5FactoryCode, which TfmKKTParamsX5 sets.
    const QString fileName =
        ChooseTextFileToSave(this, X5FileName(params.DocType, params.KKTSerial, params.DateTime, params.X5FactoryCode));
    if (!fileName.isEmpty())
        SaveX5RegReport(params, fileName);
}

} // namespace wizard
