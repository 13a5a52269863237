#pragma once

#include "core/devices/CashControlListener.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <cstdint>


// "CashControl": a TCP or UDP listener that shows and counts the register's cash-control data stream.
class TfmCashControl final : public TPage
{
    Q_OBJECT
public:
    explicit TfmCashControl(QWidget *owner = nullptr);

    TCashControlListener &listener() const { return *FListener; }

private:
    void BuildControls() override;
    void btnOpenPortClick();
    void btnClosePortClick();
    void btnSaveDataClick();
    void ServerData(const QString &text);
    void SetListening(bool listening);

    TPageControls FControls{this};
    TCashControlListener *FListener;
    CashControl::TMemoLine FMemoLine;
};
