#include "ExPaymentsForm.h"

#include "core/receipts/ReceiptFields.h"
#include "core/SettingsStore.h"
#include "toolkit/ControlParams.h"
#include "toolkit/Guarded.h"
#include "toolkit/PageBuilder.h"

#include <QLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// Room the title bar takes besides the title: the window's icon and its buttons.
constexpr int TitleBarButtonsWidth = 120;

} // namespace

TExPaymentsForm::TExPaymentsForm(const QString &formName, int firstIndex, const QList<AmountEdit> &edits, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , FFirstIndex(firstIndex)
{
    setObjectName(formName);
    setWindowTitle(tr("Доп. типы оплаты"));
    TPageBuilder form(this, TLayoutKind::Grid);
    for (const AmountEdit &amount : edits) {
        form.addRow({.name = amount.name, .caption = tr(amount.label), .hint = amount.hint, .value = QStringLiteral("0"),
                     .maximum = 16});
        FEdits.append(amount);
    }
    // The button sits under the edits, at the right.
    form.spanNext(1, 1);
    QPushButton *btnOk = form.addButtons({{"btnOk", tr("OK"), nullptr, [this] { btnOkClick(); }}}).constFirst();
    form.layout()->setAlignment(btnOk, Qt::AlignRight);
    btnOk->setDefault(true);
    FSumm.fill(Currency(), FEdits.size());

    // A bad amount restored from the settings is reported; the amounts stay at zero.
    runGuarded(
        [this] {
            LoadParams();
            UpdateObject();
        },
        this);
    adjustSize();
    // Wide enough for the title bar to show the whole title.
    resize(std::max(width(), fontMetrics().horizontalAdvance(windowTitle()) + TitleBarButtonsWidth), height());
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
    return FSumm.value(index - FFirstIndex);
}

const char *TExPaymentsForm::EditName(int index) const
{
    return FEdits.value(index - FFirstIndex).name.name;
}

void TExPaymentsForm::LoadParams()
{
    const auto settings = SettingsStore::open();
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    LoadControlParams(objectName(), this, *settings);
}

void TExPaymentsForm::SaveParams()
{
    const auto settings = SettingsStore::open();
    if (!settings->isWritable())
        return;
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    SaveControlParams(objectName(), this, *settings);
    settings->endGroup();
    SettingsStore::save(*settings);
}

void TExPaymentsForm::UpdateObject()
{
    const TPageControls controls(this);
    QStringList texts;
    for (const AmountEdit &edit : std::as_const(FEdits))
        texts.append(controls.text(edit.name));
    FSumm = ParseAmounts(texts, FFirstIndex);
}

void TExPaymentsForm::btnOkClick()
{
    UpdateObject();
    accept();
}
