/*
 * A service page of one-shot settings: a value can be written into a given table and field, a list
 * of table writes can be applied for the print form, or a raw command byte string can be sent to
 * the device. BuildControls lays out the controls. They are then reached through FControls, which
 * is tied to the page, by the typed names declared below.
 */
#pragma once

#include "core/service/TableService.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QList>

// "Расширенное": one-button service settings written into fixed table fields or sent as raw commands.
class TfmExtendedService final : public TPage
{
    Q_OBJECT
public:
    explicit TfmExtendedService(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void sendCommand(const QByteArray &command);
    void setServiceValue(int32_t table, int32_t field, int32_t value);
    void writePrintForm(const QList<TTableWrite> &writes);
    void readFirmwareVersion();
    void readOSUSupport();

    // The controls, each named once.
    static constexpr TComboId cbLogSettings{"cbLogSettings"};
    static constexpr TEditId edtFwVersion{"edtFwVersion"};
    static constexpr TEditId edtOSUSupport{"edtOSUSupport"};
    static constexpr TButtonId btnSetLastDocDate{"btnSetLastDocDate"};
    static constexpr TButtonId btnFNBugOn{"btnFNBugOn"};
    static constexpr TButtonId btn100MbitOn{"btn100MbitOn"};
    static constexpr TButtonId btnFNTimeout2{"btnFNTimeout2"};
    static constexpr TButtonId btnFwVersion{"btnFwVersion"};
    TPageControls FControls{this};
};
