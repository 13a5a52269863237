/*
 * Fills, checks and stores the OFD fields of the registration wizard. ReadOFDValues starts from
 * the values on screen and replaces each one with the registration parameter or, when that is
 * unset, the register's table. ValidateOFDValues throws at the first bad value and may ask the
 * user about the tax office URL. StoreOFDValues writes the checked values back into the
 * parameters.
 */
#include "wizard/OFDParamsInput.h"

#include "core/fiscal_storage/FNFormats.h"
#include "core/untUtil.h"
#include "core/wizard/untRegParams.h"
#include "driver/DeviceTableNumbers.h"
#include "driver/Exceptions.h"
#include "driver/InputText.h"
#include "wizard/FFDChoice.h"
#include "wizard/RegUtils.h"
#include "wizard/untDriver.h"

#include <algorithm>

namespace wizard {

namespace {

namespace OFDField {
constexpr int32_t OFDServer = 1;
constexpr int32_t OFDPort = 2;
constexpr int32_t ServerKM = 5;
constexpr int32_t PortKM = 6;
constexpr int32_t OFDName = 10;
constexpr int32_t OFDUrl = 11;
constexpr int32_t OFDINN = 12;
constexpr int32_t SenderEmail = 15;
}

bool hasNonDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c < u'0' || c > u'9'; });
}

} // namespace

TOFDValues ReadOFDValues(DriverAccess &access, const TRegParams &params, const TOFDValues &shown)
{
    // Fields not filled below keep what is already shown.
    TOFDValues values = shown;
    if (params.OFDEnabled) {
        values.OFDServer = ValueOrTableField(params.OFDServer, access, DeviceTable::Ofd, OFDField::OFDServer);
        // A port of 0 counts as unset and is read from the OFD table.
        values.OFDPort = QString::number(params.OFDPort != 0 ? params.OFDPort
                                                             : access.ReadTableInt(DeviceTable::Ofd, 1, OFDField::OFDPort));
    }
    values.OFDName = ValueOrTableField(params.OFDName, access, DeviceTable::FiscalStorage, OFDField::OFDName);
    values.OFDUrl = ValueOrTableField(params.OFDUrl, access, DeviceTable::FiscalStorage, OFDField::OFDUrl);
    values.INNOFD = ValueOrTableField(params.OFDINN, access, DeviceTable::FiscalStorage, OFDField::OFDINN);
    // An empty URL becomes the official tax office URL.
    values.TaxOfficeURL = params.TaxOfficeURL.isEmpty() ? QString::fromUtf8(OfficialTaxOfficeURL) : params.TaxOfficeURL;
    // The KM server and port are read from the table only for FFD 1.2 and only when the parameter
    // is unset; when it is set, the shown value stays.
    if (params.FFD == FFD12) {
        if (params.ServerKM.isEmpty())
            values.ServerKM = access.ReadTableStr(DeviceTable::Ofd, 1, OFDField::ServerKM);
        if (params.PortKM == 0)
            values.PortKM = QString::number(access.ReadTableInt(DeviceTable::Ofd, 1, OFDField::PortKM));
    }
    values.SenderEmail = params.SenderEmail.isEmpty() ? access.ReadTableStrOpt(DeviceTable::FiscalStorage, 1, OFDField::SenderEmail)
                                                      : params.SenderEmail;
    return values;
}

// The checks run in a fixed order and the first failure throws. The server and port are required
// only with OFD enabled, and the KM values only for FFD 1.2.
void ValidateOFDValues(const TOFDValues &values, const TRegParams &params, const QuestionAsker &ask)
{
    if (params.OFDEnabled) {
        RequireValue(values.OFDServer, QStringLiteral("Сервер ОФД"));
        RequireValue(values.OFDPort, QStringLiteral("Порт сервера ОФД"));
    }
    RequireValue(values.OFDName, QStringLiteral("Имя ОФД"));
    RequireValue(values.OFDUrl, QStringLiteral("URL ОФД"));
    RequireValue(values.INNOFD, QStringLiteral("ИНН ОФД"));
    RequireValue(values.TaxOfficeURL, QStringLiteral("URL налог. органа"));
    const QString official = QString::fromUtf8(OfficialTaxOfficeURL);
    // A URL that differs from the official one needs the user's consent; declining throws and
    // stops the check.
    if (values.TaxOfficeURL != official &&
        !ask(WarningQuestion(
            QStringLiteral("Внимание!"),
            QStringLiteral("URL налогового органа отличается от официального (%1).\r\nПродолжить?").arg(official), true)))
        throw Exception(QStringLiteral("Исправьте URL налогового органа"));
    if (params.FFD == FFD12) {
        RequireValue(values.ServerKM, QStringLiteral("Сервер KM"));
        RequireValue(values.PortKM, QStringLiteral("Порт сервера KM"));
    }
    RequireValue(values.SenderEmail, QStringLiteral("E-mail отправителя"));
    RequireValidEmail(values.SenderEmail);
    const QString inn = values.INNOFD.trimmed();
    // A 10- or 12-character INN with a non-digit gets its own message, e.g. "77070838A3" gives
    // "Ошибка в ИНН ОФД"; any other INN goes to CheckINN.
    if ((inn.size() == 10 || inn.size() == 12) && hasNonDigit(inn))
        throw Exception(QStringLiteral("Ошибка в ИНН ОФД"));
    if (!CheckINN(inn))
        throw Exception(QStringLiteral("ИНН ОФД не валидный!"));
}

void StoreOFDValues(const TOFDValues &values, TRegParams &params)
{
    // Both ports are converted before any field is assigned, so if a conversion throws, the
    // parameters stay as they were; an empty OFD port is stored as 0.
    const int32_t ofdPort = values.OFDPort.isEmpty() ? 0 : StrToInt(values.OFDPort);
    const std::optional<qint64> portKM = ReadInteger(values.PortKM, INT32_MIN, INT32_MAX);
    params.OFDServer = values.OFDServer;
    params.OFDPort = ofdPort;
    params.OFDName = values.OFDName;
    params.OFDUrl = values.OFDUrl;
    params.OFDINN = values.INNOFD;
    params.TaxOfficeURL = values.TaxOfficeURL;
    params.ServerKM = values.ServerKM;
    // When ReadInteger yields no value, a KM port of 0 is stored.
    params.PortKM = static_cast<int32_t>(portKM.value_or(0));
    params.SenderEmail = values.SenderEmail;
}

} // namespace wizard
