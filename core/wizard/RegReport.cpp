/*
 * Fills a slip with the registration report from a TRegParams record, one label-value pair or text
 * line at a time, in a fixed order. Record fields decide the optional lines: the result block, the
 * cashier INN, the re-registration reasons, the OFD site and the marking-code server for FFD 1.2.
 * The tax-system, work-mode and agent masks each add one line per set bit.
 */
#include "core/wizard/RegReport.h"

#include "core/fiscal_storage/RegistrationReasonCodes.h"
#include "core/wizard/RegUtils.h"
#include "core/wizard/slip.h"
#include "core/wizard/untRegParams.h"
#include "core/wizard/WizardInfo.h"

#include <QRegularExpression>

namespace {

// The text of each set bit, bit 0 first.
template <size_t N>
void addBitTexts(TSlip &slip, uint32_t mask, const std::array<const char *, N> &texts)
{
    // Bit i prints texts[i]; mask bits at N or above are never printed.
    for (int bit = 0; bit < int(N); ++bit) {
        if (TestBit(mask, bit))
            slip.AddStr(QString::fromUtf8(texts[size_t(bit)]), false);
    }
}

} // namespace

QString RegDateTimeText(const QDateTime &dateTime, const QLocale &locale)
{
    // The long time format without its time-zone name.
    static const QRegularExpression timeZone(QStringLiteral("\\s*t+"));
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(timeZone).trimmed();
    return locale.toString(dateTime.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(dateTime.time(), timeFormat);
}

void AddReasonCodesEx(TSlip &slip, uint32_t reasonCodes)
{
    slip.AddStr(QStringLiteral("Расширенные коды причин изменения сведений о ККТ:"), false);
    // The wizard's texts are fixed Russian texts, never translated.
    for (const TReasonCodeEntry &entry : ReasonCodeTable()) {
        // Lines follow the table's order and look like "  3 [text]" for bit 3; set bits that the
        // table does not list are not printed.
        if (TestBit(reasonCodes, entry.Bit))
            slip.AddStr(QStringLiteral("  %1 [%2]").arg(entry.Bit).arg(QString::fromUtf8(entry.Text)), false);
    }
}

void BuildRegReport(TSlip &slip, const TRegParams &params, bool withResult)
{
    if (withResult) {
        slip.AddStr(QStringLiteral("ОТЧЕТ О РЕГИСТРАЦИИ"), true);
        slip.AddPair(QStringLiteral("Дата, Время:"), RegDateTimeText(params.DateTime, wizard::WizardLocale()));
        slip.AddPair(QStringLiteral("Номер ФД:"), QString::number(params.DocNumber));
        slip.AddPair(QStringLiteral("ФПД:"), params.FiscalSign);
    }
    slip.AddPair(QStringLiteral("РНМ ККТ:"), params.RNM);
    slip.AddPair(QStringLiteral("ЗН ККТ:"), params.KKTSerial);
    slip.AddPair(QStringLiteral("ЗН ФН:"), params.FNSerial);
    slip.AddPair(QStringLiteral("Пользователь:"), params.User);
    slip.AddPair(QStringLiteral("ИНН пользователя:"), params.INN);
    slip.AddPair(QStringLiteral("Кассир:"), params.Cashier);
    if (!params.CashierINN.isEmpty())
        slip.AddPair(QStringLiteral("ИНН кассира:"), params.CashierINN);
    slip.AddPair(QStringLiteral("Адрес расчета:"), params.Address);
    slip.AddPair(QStringLiteral("Место расчета:"), params.PayPlace);
    slip.AddPair(QStringLiteral("E-mail отправит.:"), params.SenderEmail);
    slip.AddPair(QStringLiteral("Сайт налог. органа:"), params.TaxOfficeURL);
    slip.AddPair(QStringLiteral("Версия ФФД:"), GetFFDName(params.FFD));

    // The reason is printed only on a re-registration that is not for a new FN.
    if (!params.FirstTime && !params.NewFN)
        slip.AddPair(QStringLiteral("Причина перерегистр.:"), GetReasonName(params.ReasonCode));
    // FFD codes above 2 are 3 and 4, which GetFFDName names 1.1 and 1.2.
    if (!params.FirstTime && params.FFD > 2)
        AddReasonCodesEx(slip, params.ReasonCodesEx);

    slip.AddPair(QStringLiteral("Имя ОФД:"), params.OFDName);
    slip.AddPair(QStringLiteral("ИНН ОФД:"), params.OFDINN);
    if (!params.OFDUrl.isEmpty())
        slip.AddPair(QStringLiteral("Сайт ОФД:"), params.OFDUrl);
    slip.AddPair(QStringLiteral("Сервер ОФД:"), params.OFDServer);
    slip.AddPair(QStringLiteral("Порт ОФД:"), QString::number(params.OFDPort));
    // Code 4 is FFD 1.2 in GetFFDName; only then are the marking-code server and port printed.
    if (params.FFD == 4) {
        slip.AddPair(QStringLiteral("Сервер КМ:"), params.ServerKM);
        slip.AddPair(QStringLiteral("Порт КМ:"), QString::number(params.PortKM));
    }

    slip.AddStr(QStringLiteral("Системы налогообложения"), false);
    addBitTexts(slip, params.TaxSystem, TaxSystemBitTexts);

    slip.AddStr(QStringLiteral("Режим работы"), false);
    // Unlike addBitTexts, this loop also adds the automat number right after the automatic-mode
    // line.
    for (int bit = 0; bit < int(WorkModeBitTexts.size()); ++bit) {
        if (!TestBit(params.WorkMode, bit))
            continue;
        slip.AddStr(QString::fromUtf8(WorkModeBitTexts[size_t(bit)]), false);
        if (bit == wmAutomatic)
            slip.AddPair(QStringLiteral(" Номер автомата"), params.AutomatNumber);
    }
    // The extended work-mode bits follow under the same heading, with no heading of their own.
    addBitTexts(slip, params.WorkModeEx, WorkModeExBitTexts);

    slip.AddStr(QStringLiteral("Признак агента"), false);
    // With no agent bits set, the section reads " Нет" rather than staying empty.
    if (params.Agent == 0)
        slip.AddStr(QStringLiteral(" Нет"), false);
    else
        addBitTexts(slip, params.Agent, AgentBitTexts);
}
