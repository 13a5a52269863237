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

    TPageControls FControls{this};
};
