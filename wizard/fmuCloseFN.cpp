/*
 * Closes the FN's fiscal mode each time the page is shown and reports the outcome in a status
 * label, black on success and red on failure. Only when the close succeeded and the controller is
 * in X5 mode does the page read the closing record from the register into FX5Params and reveal the
 * factory-code field and save button. The save button then writes that record to a file the user
 * picks. Next always moves on to work type selection.
 */
#include "wizard/fmuCloseFN.h"

#include "wizard/FNClosing.h"
#include "wizard/PageClasses.h"
#include "wizard/TextFileDialogs.h"
#include "wizard/WizardErrors.h"
#include "wizard/untController.h"
#include "wizard/untDriver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wizard {

namespace {

// Document type passed to X5FileName when naming the closing report file.
constexpr int32_t CloseReportDocType = 3;

} // namespace

TfmCloseFN::TfmCloseFN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCloseFN"));
    setWindowTitle(QStringLiteral("Закрытие архива ФН"));
    lblStatus = new QLabel;
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblX5FactoryCode = new QLabel(QStringLiteral("Код завода:"));
    lblX5FactoryCode->setObjectName(QStringLiteral("lblX5FactoryCode"));
    edtX5FactoryCode = new QLineEdit;
    edtX5FactoryCode->setObjectName(QStringLiteral("edtX5FactoryCode"));
    btnSaveX5 = new QPushButton(QStringLiteral("Сохранить в формате X5..."));
    btnSaveX5->setObjectName(QStringLiteral("btnSaveX5"));
    // The click handler runs inside RunGuarded, like the other button handlers of these pages.
    connect(btnSaveX5, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { btnSaveX5Click(); }); });

    auto *x5Row = new QHBoxLayout;
    x5Row->addWidget(lblX5FactoryCode);
    x5Row->addWidget(edtX5FactoryCode);
    x5Row->addWidget(btnSaveX5);
    x5Row->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->addWidget(lblStatus);
    column->addLayout(x5Row);
    column->addStretch();
    // Starts hidden; FormShow reveals the X5 controls only after a successful close in X5 mode.
    showX5Controls(false);
}

void TfmCloseFN::showX5Controls(bool visible)
{
    btnSaveX5->setVisible(visible);
    lblX5FactoryCode->setVisible(visible);
    edtX5FactoryCode->setVisible(visible);
}

void TfmCloseFN::FormShow()
{
    // Hidden again on every show, so controls from an earlier successful visit do not stay visible
    // after a failed close.
    showX5Controls(false);
    TZelfa &driver = Driver();
    // The guard lives until the end of FormShow, so it spans both the close and the X5 record
    // read.
    DisconnectOnExit disconnect(driver);
    const TCloseFNOutcome outcome = CloseFNFiscalMode(driver);
    lblStatus->setText(outcome.Text);
    lblStatus->setStyleSheet(outcome.Succeeded ? QStringLiteral("color: black;") : QStringLiteral("color: red;"));
    if (!outcome.Succeeded || !Controller().X5Mode)
        return;
    // FX5Params is filled only here, just before the save button becomes visible, so a click works
    // on the record read during this visit.
    FX5Params = ReadX5CloseFNRec(driver);
    showX5Controls(true);
}

void TfmCloseFN::btnSaveX5Click()
{
    const QString fileName = ChooseTextFileToSave(
        this, X5FileName(CloseReportDocType, FX5Params.KKTSerial, FX5Params.DateTime, edtX5FactoryCode->text()));
    // An empty name, as from a cancelled dialog, saves nothing.
    if (!fileName.isEmpty())
        FX5Params.SaveX5CloseReport(fileName);
}

void TfmCloseFN::Next()
{
    Controller().NextPageClass = PageClasses::SelectWorkType;
}

} // namespace wizard
