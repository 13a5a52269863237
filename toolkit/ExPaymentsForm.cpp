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
// The longest text an amount edit takes.
constexpr int AmountMaxLength = 16;
const QString NoAmount = QStringLiteral("0");

} // namespace

TExPaymentsForm::TExPaymentsForm(const QString &formName, int firstIndex, const QList<AmountEdit> &edits, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , FFirstIndex(firstIndex)
    , FEdits(edits)
    , FControls(*this, [this] { BuildControls(); })
{
    setObjectName(formName);
    setWindowTitle(tr("Доп. типы оплаты"));
    FSumm.fill(Currency(), FEdits.size());
    FStartTexts.fill(NoAmount, FEdits.size());

    // A bad amount restored from the settings is reported; the amounts stay at zero.
    runGuarded(
        [this] {
            FStartTexts = SavedTexts();
            FSumm = ParseAmounts(FStartTexts, FFirstIndex);
        },
        this);
}

TExPaymentsForm::~TExPaymentsForm()
{
    FControls.save();
}

void TExPaymentsForm::setVisible(bool visible)
{
    if (visible)
        FControls.ensureBuilt();
    QDialog::setVisible(visible);
}

void TExPaymentsForm::BuildControls()
{
    TPageBuilder form(this, TLayoutKind::Grid);
    for (qsizetype i = 0; i < FEdits.size(); ++i) {
        const AmountEdit &amount = FEdits.at(i);
        form.addRow({.name = amount.name, .caption = tr(amount.label), .hint = amount.hint,
                     .value = FStartTexts.at(i), .maximum = AmountMaxLength});
    }
    FStartTexts.clear();
    // The button sits under the edits, at the right.
    form.spanNext(1, 1);
    QPushButton *btnOk = form.addButtons({{"btnOk", tr("OK"), nullptr, [this] { btnOkClick(); }}}).constFirst();
    form.layout()->setAlignment(btnOk, Qt::AlignRight);
    btnOk->setDefault(true);

    adjustSize();
    // Wide enough for the title bar to show the whole title.
    resize(std::max(width(), fontMetrics().horizontalAdvance(windowTitle()) + TitleBarButtonsWidth), height());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Currency TExPaymentsForm::Summ(int index) const
{
    return FSumm.value(index - FFirstIndex);
}

const char *TExPaymentsForm::EditName(int index) const
{
    return FEdits.value(index - FFirstIndex).name.name;
}

QStringList TExPaymentsForm::SavedTexts() const
{
    const auto settings = SettingsStore::open();
    settings->beginGroup(QLatin1String(SettingsStore::ParamGroup));
    QStringList texts;
    for (const AmountEdit &edit : FEdits) {
        // As the edit would take it: cut to its length.
        const std::optional<QString> saved = StoredText(*settings, ControlValueName(objectName(), QLatin1String(edit.name.name)));
        texts.append(saved ? saved->left(AmountMaxLength) : NoAmount);
    }
    return texts;
}

// A refused text keeps the dialog open with the previous amounts.
void TExPaymentsForm::btnOkClick()
{
    const TPageControls controls(this);
    QStringList texts;
    for (const AmountEdit &edit : std::as_const(FEdits))
        texts.append(controls.text(edit.name));
    FSumm = ParseAmounts(texts, FFirstIndex);
    accept();
}
