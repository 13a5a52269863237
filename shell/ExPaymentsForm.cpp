/*
 * A tool dialog with one amount edit per entry of edits, each starting at "0", whose parsed values
 * are kept in FSumm. Amounts and edits are addressed by an outside index shifted by FFirstIndex.
 * The constructor restores the edits from the settings and parses them. OK reparses and accepts,
 * and the destructor writes the edits back to the settings.
 */
#include "ExPaymentsForm.h"

#include "core/receipts/ReceiptFields.h"
#include "core/SettingsStore.h"
#include "shell/ControlParams.h"
#include "shell/Guarded.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TExPaymentsForm::TExPaymentsForm(const QString &formName, int firstIndex, const QList<AmountEdit> &edits, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , FFirstIndex(firstIndex)
{
    setObjectName(formName);
    setWindowTitle(tr("Доп. типы оплаты"));
    auto *layout = new QGridLayout(this);
    for (const AmountEdit &amount : edits) {
        auto *edit = new QLineEdit(QStringLiteral("0"), this);
        edit->setObjectName(QLatin1String(amount.name));
        edit->setMaxLength(16);
        edit->setToolTip(QLatin1String(amount.hint));
        auto *label = new QLabel(tr(amount.label), this);
        // The label's name is the edit's name with its first three characters replaced by "lbl";
        // for example, "edtSumm2" gives "lblSumm2".
        label->setObjectName(QStringLiteral("lbl") + edit->objectName().mid(3));
        label->setBuddy(edit);
        const int row = layout->rowCount();
        layout->addWidget(label, row, 0);
        layout->addWidget(edit, row, 1);
        FEdits.append(edit);
    }
    auto *btnOk = new QPushButton(tr("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    layout->addWidget(btnOk, layout->rowCount(), 1, Qt::AlignRight);
    connect(btnOk, &QPushButton::clicked, this, [this] { runGuarded([this] { btnOkClick(); }, this); });
    // FSumm is sized to the edit count with zero amounts before loading, so Summ returns zeros if
    // loading or parsing throws below.
    FSumm.fill(Currency(), FEdits.size());

    // A bad amount restored from the settings is reported; the amounts stay at zero.
    runGuarded(
        [this] {
            LoadParams();
            UpdateObject();
        },
        this);
    adjustSize();
    // The dialog is centred on the primary screen only when one exists; otherwise it keeps its
    // default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TExPaymentsForm::~TExPaymentsForm()
{
    try {
        SaveParams();
    } catch (...) {
        // Nothing may leave a destructor; the amounts are only lost for the next start.
    }
}

Currency TExPaymentsForm::Summ(int index) const
{
    // QList::value returns a default Currency for an index out of range. With firstIndex 2, index
    // 2 gives the first amount, and an index of 1 or one past the last edit gives the default.
    return FSumm.value(index - FFirstIndex);
}

QLineEdit *TExPaymentsForm::Edit(int index) const
{
    // An index out of range gives nullptr, so callers must check the result.
    return FEdits.value(index - FFirstIndex);
}

void TExPaymentsForm::LoadParams()
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    LoadControlParams(objectName(), this, *settings);
}

void TExPaymentsForm::SaveParams()
{
    const std::unique_ptr<QSettings> settings = SettingsStore::open();
    // A settings store that cannot be written is skipped quietly.
    if (!settings->isWritable())
        return;
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    SaveControlParams(objectName(), this, *settings);
    settings->endGroup();
    SettingsStore::save(*settings);
}

void TExPaymentsForm::UpdateObject()
{
    QStringList texts;
    for (const QLineEdit *edit : FEdits)
        texts.append(edit->text());
    // FSumm is replaced only when ParseAmounts returns; if it throws, the previous amounts stay.
    FSumm = ParseAmounts(texts, FFirstIndex);
}

void TExPaymentsForm::btnOkClick()
{
    UpdateObject();
    accept();
}
