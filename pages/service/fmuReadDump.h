#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QByteArray>

#include <functional>

class QProgressBar;
class QTimer;
class TDumpReader;

// "Дамп": asks the register for a dump of one of its memories, reads single blocks, or downloads every
// block on a worker into one byte string that can be viewed, saved and compared.
class TfmReadDump final : public TPage
{
    Q_OBJECT
public:
    explicit TfmReadDump(QWidget *owner = nullptr);
    ~TfmReadDump() override;

    void Initialize() override;

    // The bytes downloaded so far.
    QByteArray Dump() const;
    // The dump dialog; replaceable so that tests run without a user.
    using TDumpViewer = std::function<void(QWidget *owner, const QByteArray &dump)>;
    void SetDumpViewer(TDumpViewer viewer) { FShowDump = std::move(viewer); }
    bool Downloading() const;

private:
    void BuildControls() override;
    void btnDampRequestClick();
    void btnGetDataClick();
    void btnInterruptDataStreamClick();
    void btnStartClick();
    void btnStopClick();
    void btnViewDataClick();
    void btnSaveDumpClick();
    void TimerTimer();
    void DownloadFinished();
    void ShowProgress(bool visible);
    int32_t SelectedDeviceCode() const;

    // The controls, each named once.
    static constexpr TComboId cbDeviceCode{"cbDeviceCode"};
    static constexpr TEditId edtBlockCount{"edtBlockCount"};
    static constexpr TEditId edtBlockNumber{"edtBlockNumber"};
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TLabelId lblCount{"lblCount"};
    static constexpr TButtonId btnStart{"btnStart"};
    static constexpr TButtonId btnStop{"btnStop"};
    TPageControls FControls{this};
    TDumpReader *FReader;
    QProgressBar *ProgressBar;
    QTimer *Timer;
    // The page's buttons are disabled for a download, until "Прервать" or its end.
    bool FButtonsDisabled = false;
    TDumpViewer FShowDump;
};
