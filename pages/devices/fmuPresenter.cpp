/*
 * Drives the receipt presenter. Three buttons call OutputReceipt with output type 0, 1 or 2, two
 * buttons open and close the shutter, and a status button reads the ECR status and shows the two
 * presenter paper sensors as yes/no lines in a memo.
 */
#include "pages/devices/fmuPresenter.h"

#include "core/untTypes.h"
#include "driver/untDriver.h"
#include "pages/devices/DeviceMemo.h"

#include <QPlainTextEdit>

TfmPresenter::TfmPresenter(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPresenter"));
    setWindowTitle(tr("Презентер"));
    BuildControlsOrDefer();
}

void TfmPresenter::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Horizontal);
    TPageBuilder buttons = page.addLayout(TLayoutKind::Vertical);
    buttons.addButtons({
        {"btnOutputReceipt0", tr("Выдать чек"), "OutputReceipt", [this] { OutputReceipt(0); }},
        {"btnOutputReceipt1", tr("Фиксировать чек"), "OutputReceipt", [this] { OutputReceipt(1); }},
        {"btnOutputReceipt2", tr("Выдать чек с фиксацией"), "OutputReceipt", [this] { OutputReceipt(2); }},
        {"btnOpenScreen", tr("Открыть заслонку"), "OpenScreen", [this] { runHandler([](TDriver &d) { d.OpenScreen(); }); }},
        {"btnCloseScreen", tr("Закрыть заслонку"), "CloseScreen", [this] { runHandler([](TDriver &d) { d.CloseScreen(); }); }},
        {"btnGetECRStatus", tr("Получить состояние"), "GetECRStatus", [this] { btnGetECRStatusClick(); }},
    });
    buttons.addStretch();
    page.addRow({.name = Memo, .options = FieldOption::Stretch});
    StyleDeviceMemo(FControls.get(Memo));
}

void TfmPresenter::OutputReceipt(int32_t outputType)
{
    runHandler([&](TDriver &d) {
        // The type is set just before OutputReceipt, so each click uses its own button's value.
        d.put_ReceiptOutputType(outputType);
        d.OutputReceipt();
    });
}

void TfmPresenter::btnGetECRStatusClick()
{
    runHandler([&](TDriver &d) {
        auto *memo = FControls.get(Memo);
        // The memo is cleared first, so if execution stops at Check it shows nothing rather than
        // the last state.
        memo->clear();
        Check(d.GetECRStatus());
        SetMemoLines(memo, {tr("Бумага на входе в накопитель") + QLatin1Char(' ') + BoolToYesNo(d.get_PresenterIn()),
                            tr("Бумага на выходе из накопителя") + QLatin1Char(' ') + BoolToYesNo(d.get_PresenterOut())});
    });
}
