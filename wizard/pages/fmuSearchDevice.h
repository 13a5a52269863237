#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"
#include "wizard/ports/ComportUtils.h"
#include "wizard/ports/DeviceSearch.h"

class QListWidget;
class QTimer;

namespace wizard {

// Finds registers on the computer's serial ports; the user picks one and the wizard connects to it.
class TfmSearchDevice final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmSearchDevice(QWidget *parent = nullptr);
    ~TfmSearchDevice() override;

    void FormShow() override;
    void CloseEvent() override;
    void Next() override;
    void Prev() override;
    void Home() override;

    void Start();
    void Stop();
    // Shows the searches' progress and lists the registers found since the last refresh.
    void UpdateView();

private:
    void BuildControls() override;
    void lvDevicesSelectionChanged();

    TSerialPorts FPorts;
    TDeviceSearch FSearchDevices;
    // The controls, each named once.
    static constexpr TLabelId lblStatus{"lblStatus"};
    static constexpr TLabelId lblNext{"lblNext"};
    static constexpr TButtonId btnStop{"btnStop"};
    static constexpr TButtonId btnStart{"btnStart"};
    TPageControls FControls{this};
    QListWidget *lvDevices = nullptr;
    QTimer *Timer = nullptr;
};

} // namespace wizard
