/*
 * Serves the goods-base page: a form for one ware's code, price, department, four tax groups and
 * text, and buttons that read, update or remove the ware with that code. A memo below shows the
 * ware's money registers. Each button first puts the code into the driver inside runHandler.
 * Reading and the registers call leave the form or memo untouched when the driver returns nonzero.
 */
#include "fmuWares.h"

#include "core/receipts/ReportsLogic.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"

#include <array>

namespace {

// Maximum length of the price text.
constexpr int MaxPriceLength = 100;

} // namespace

TfmWares::TfmWares(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmWares"));
    setWindowTitle(tr("Товары"));
    BuildControlsOrDefer();
}

void TfmWares::BuildControls()
{
    const QStringList taxItems{tr("нет"), tr("1 группа"), tr("2 группа"), tr("3 группа"), tr("4 группа")};
    const auto tax = [&](int number) {
        static const char *const Hints[] = {"Tax1", "Tax2", "Tax3", "Tax4"};
        // number runs from 1 to 4 and picks the matching combo id and hint.
        return TFieldRow{.name = cbTaxes[number - 1], .caption = tr("Налог %1:").arg(number),
                         .hint = Hints[number - 1], .items = taxItems};
    };

    TPageBuilder page(this, TLayoutKind::Vertical);
    page.addLayout(TLayoutKind::Form).addRows({
        {.name = edtWareCode, .caption = tr("Код товара:"), .hint = "WareCode", .value = 0,
         .maximum = 2147483647},
        {.name = edtPrice, .caption = tr("Цена:"), .hint = "Price", .value = QStringLiteral("0"), .maximum = MaxPriceLength},
        {.name = edtDepartment, .caption = tr("Отдел:"), .hint = "Department", .value = 0, .maximum = 255},
        tax(1),
        tax(2),
        tax(3),
        tax(4),
        {.name = edtStringForPrinting, .caption = tr("Текст:"), .hint = "StringForPrinting"},
    });
    page.addLayout(TLayoutKind::Vertical).addButtons({
        {"btnReadWare", tr("Считать товар из базы товаров"), "ReadWare", [this] { btnReadWareClick(); }},
        {"btnUpdateWare", tr("Обновить товар в базе товаров"), "UpdateWare", [this] { btnUpdateWareClick(); }},
        {"btnRemoveWare", tr("Удалить товар"), "RemoveWare", [this] { btnRemoveWareClick(); }},
        {"btnGetWareBaseCashRegs", tr("Прочитать регистры"), "GetWareBaseCashRegs", [this] { btnGetWareBaseCashRegsClick(); }},
    });
    page.addRow({.name = Memo, .options = FieldOption::ReadOnly | FieldOption::Stretch});
    // The report comes before the buttons in the tab order.
    setTabOrder(FControls.get(edtStringForPrinting), FControls.get(Memo));
    FControls.get(Memo)->setFont(FixedPitchFont());
}

void TfmWares::btnReadWareClick()
{
    runHandler([this](TDriver &d) {
        d.put_WareCode(FControls.number(edtWareCode));
        if (d.ReadWare() != 0)
            return;
        FControls.setNumber(edtDepartment, d.get_Department());
        // The price is formatted by the driver's AmountToStr here and parsed by GetSumm when
        // updating.
        FControls.setText(edtPrice, d.AmountToStr(d.get_Price()));
        FControls.setText(edtStringForPrinting, d.get_StringForPrinting());
        const std::array<int32_t, 4> taxes{d.get_Tax1(), d.get_Tax2(), d.get_Tax3(), d.get_Tax4()};
        for (std::size_t i = 0; i < cbTaxes.size(); ++i) {
            // Tax values map straight to list positions: 2 selects "2 группа", 0 selects "нет",
            // and 7, past the five items, gives -1.
            const int count = FControls.get(cbTaxes[i])->count();
            // A value outside the list leaves the list with no chosen item.
            FControls.setIndex(cbTaxes[i], taxes[i] >= 0 && taxes[i] < count ? taxes[i] : -1);
        }
    });
}

void TfmWares::btnUpdateWareClick()
{
    runHandler([this](TDriver &d) {
        d.put_WareCode(FControls.number(edtWareCode));
        d.put_Department(FControls.number(edtDepartment));
        d.put_Price(GetSumm(FControls.text(edtPrice), tr("Цена:")));
        d.put_StringForPrinting(FControls.text(edtStringForPrinting));
        // Each tax is written as its list index, so "нет" sends 0 and a combo with no choice sends
        // -1.
        d.put_Tax1(FControls.index(cbTaxes[0]));
        d.put_Tax2(FControls.index(cbTaxes[1]));
        d.put_Tax3(FControls.index(cbTaxes[2]));
        d.put_Tax4(FControls.index(cbTaxes[3]));
        d.UpdateWare();
    });
}

void TfmWares::btnRemoveWareClick()
{
    runHandler([this](TDriver &d) {
        d.put_WareCode(FControls.number(edtWareCode));
        // Removal sends only the ware code; the other form fields are not written.
        d.RemoveWare();
    });
}

void TfmWares::btnGetWareBaseCashRegsClick()
{
    auto *memo = FControls.get(Memo);
    // The memo is cleared before the driver call, so a failed read leaves it empty rather than
    // showing an older ware's registers.
    memo->clear();
    runHandler([this, memo](TDriver &d) {
        d.put_WareCode(FControls.number(edtWareCode));
        if (d.GetWareBaseCashRegs() != 0)
            return;
        // ReadWareCashRegisters collects the registers from the driver and WareCashRegisterLines
        // formats them, one memo line each.
        for (const QString &line : WareCashRegisterLines(ReadWareCashRegisters(d)))
            memo->appendPlainText(line);
    });
}
