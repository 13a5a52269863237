/*
 * Reads two register answers out of driver properties and turns them into memo lines: the
 * settlements-state report and the cash registers of one ware code. Each Read function only copies
 * properties, so it must run after the driver command that filled them.
 */
#include "ReportsLogic.h"

#include "core/fiscal_storage/FNFormats.h"
#include "core/LangUtils.h"
#include "driver/TavrixLib_TLB.h"

#include <QLocale>

TSettlementsReport ReadSettlementsReport(TZelfa &d)
{
    TSettlementsReport report;
    // The driver's signed values are cast to unsigned for display.
    report.documentNumber = static_cast<uint32_t>(d.get_DocumentNumber());
    report.fiscalSign = static_cast<uint32_t>(d.get_FiscalSign());
    report.documentCount = static_cast<uint32_t>(d.get_DocumentCount());
    // The values of Date and Time are added into one TDateTime before converting to QDateTime.
    report.firstDocumentDate = TDateTime(d.get_Date().value() + d.get_Time().value()).toDateTime();
    return report;
}

void AddSettlementsReport(TMemoReport &report, const TSettlementsReport &s)
{
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Номер ФД")), QString::number(s.documentNumber));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Фискальный признак")), QString::number(s.fiscalSign));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Кол-во неподтвержденных документов")),
                   QString::number(s.documentCount));
    report.AddLine(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Дата первого неподтвержденного документа")),
                   DateTimeText(s.firstDocumentDate));
}

TWareCashRegisters ReadWareCashRegisters(TZelfa &d)
{
    // Register order matters: indexes 0 to 7 match the eight captions in WareCashRegisterLines.
    return {d.get_WareCode(),
            {d.get_RegSaleRec(), d.get_RegBuyRec(), d.get_RegSaleReturnRec(), d.get_RegBuyReturnRec(),
             d.get_RegSaleSession(), d.get_RegBuySession(), d.get_RegSaleReturnSession(), d.get_RegBuyReturnSession()}};
}

QStringList WareCashRegisterLines(const TWareCashRegisters &r)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("TavrixRes", "Регистр продаж по данному товару в чеке"),
        QT_TRANSLATE_NOOP("TavrixRes", "Регистр покупок по данному товару в чеке"),
        QT_TRANSLATE_NOOP("TavrixRes", "Регистр возврата продаж по данному товару в чеке"),
        QT_TRANSLATE_NOOP("TavrixRes", "Регистр возврата покупок по данному товару в чеке"),
        QT_TRANSLATE_NOOP("TavrixRes", "Регистр продаж по данному товару за смену"),
        QT_TRANSLATE_NOOP("TavrixRes", "Регистр покупок по данному товару за смену"),
        QT_TRANSLATE_NOOP("TavrixRes", "Регистр возврата продаж по данному товару за смену"),
        QT_TRANSLATE_NOOP("TavrixRes", "Регистр возврата покупок по данному товару за смену")};
    // The default locale, not the system one as on other pages, decides the decimal separator.
    const QLocale locale;
    // A heading with the ware code, then an empty line above the registers.
    QStringList lines{QStringLiteral("%1: %2")
                          .arg(GetRes(QT_TRANSLATE_NOOP("TavrixRes", "Запрос денежных регистров по коду товара")))
                          .arg(r.wareCode),
                      QString()};
    for (std::size_t i = 0; i < r.registers.size(); ++i)
        lines.append(QStringLiteral("%1: %2").arg(GetRes(names[i]), locale.toString(r.registers[i].toDouble(), 'f', 2)));
    return lines;
}
