/*
 * Reads a memory dump from the device either block by block or all at once. The single-step
 * buttons call DampRequest, GetData and InterruptDataStream on the driver and show the block
 * count, the block number and the lines DumpBlockLines makes of the block. "Закачать данные" asks
 * for the block count and hands it to the TDumpReader, which reads on a worker while a 500 ms
 * timer copies its progress into the bar and label. When the reader emits Finished, the buttons
 * come back and any error code is shown. The bytes can then be viewed through the replaceable
 * viewer or saved.
 */
#include "pages/service/fmuReadDump.h"

#include "core/service/DumpData.h"
#include "core/service/DumpReader.h"
#include "driver/untDriver.h"
#include "pages/service/fmuDump.h"
#include "toolkit/Guarded.h"
#include "toolkit/Prompts.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

TfmReadDump::TfmReadDump(QWidget *owner)
    : TPage(owner), FReader(new TDumpReader(this)), FShowDump(ShowDumpDlg)
{
    setObjectName(QStringLiteral("fmReadDump"));
    setWindowTitle(tr("Дамп"));
    BuildControlsOrDefer();
}

void TfmReadDump::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder device = page.addLayout(TLayoutKind::Form);
    device.addRow(CodedCombo({.name = cbDeviceCode, .caption = tr("Устройство:"), .hint = "DeviceCode"}, DumpDevices()));

    TPageBuilder blocks = page.addGroup({tr("Поблочный доступ")}, TLayoutKind::Vertical);
    // Only the block-access group takes extra height when the page grows, so the memo gets the
    // space.
    page.setStretch(blocks.parent(), 1);
    blocks.addButtons({{"btnDampRequest", tr("Запрос дампа"), "DampRequest", [this] { btnDampRequestClick(); }}});
    TPageBuilder counters = blocks.addLayout(TLayoutKind::Form);
    counters.addRows({
        {.name = edtBlockCount, .caption = tr("Количество блоков данных:"), .options = FieldOption::ReadOnly | FieldOption::NotPersisted},
        {.name = edtBlockNumber, .caption = tr("Номер блока данных:"), .options = FieldOption::ReadOnly | FieldOption::NotPersisted},
    });
    blocks.addRow({.kind = TFieldKind::Label, .value = tr("Блок данных:")});
    blocks.addRow({.name = Memo, .options = FieldOption::ReadOnly | FieldOption::NotPersisted | FieldOption::Stretch});
    auto *memo = FControls.get(Memo);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFont(FixedPitchFont());
    TPageBuilder blockButtons = blocks.addLayout(TLayoutKind::Horizontal);
    blockButtons.addButtons({
        {"btnGetData", tr("Получить данные"), "GetData", [this] { btnGetDataClick(); }},
        {"btnInterruptDataStream", tr("Прервать выдачу данных"), "InterruptDataStream", [this] { btnInterruptDataStreamClick(); }},
    });
    blockButtons.addStretch();

    TPageBuilder all = page.addGroup({tr("Загрузка всех блоков")}, TLayoutKind::Vertical);
    TPageBuilder allButtons = all.addLayout(TLayoutKind::Horizontal);
    allButtons.addButtons({
        {btnStart, tr("Закачать данные"), "DampRequest;\nGetData;\nInterruptDataStream;", [this] { btnStartClick(); }},
        {btnStop, tr("Прервать"), nullptr, [this] { btnStopClick(); }},
        {"btnViewData", tr("Посмотреть..."), nullptr, [this] { btnViewDataClick(); }},
        {"btnSaveDump", tr("Сохранить"), nullptr, [this] { btnSaveDumpClick(); }},
    });
    allButtons.addStretch();
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    all.addWidget(ProgressBar);
    all.addRow({.name = lblCount, .value = tr("Получено блоков:"), .options = FieldOption::NotPersisted});
    // Stop stays disabled and the progress widgets stay hidden until a download starts.
    FControls.setEnabled(btnStop, false);
    ShowProgress(false);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(500);
    connect(Timer, &QTimer::timeout, this, [this] { runGuarded([this] { TimerTimer(); }, this); });
    connect(FReader, &TDumpReader::Finished, this, [this] { runGuarded([this] { DownloadFinished(); }, this); });
}

TfmReadDump::~TfmReadDump()
{
    // The reader stops its worker and waits for it before the page's widgets go.
    delete FReader;
}

void TfmReadDump::Initialize()
{
    // Initialize always selects the first device in the list.
    FControls.setIndex(cbDeviceCode, 0);
}

QByteArray TfmReadDump::Dump() const
{
    return FReader->Dump();
}

bool TfmReadDump::Downloading() const
{
    return FReader->Reading();
}

int32_t TfmReadDump::SelectedDeviceCode() const
{
    // The device code is the item data of the selected entry, not its index.
    return FControls.itemData(cbDeviceCode).toInt();
}

void TfmReadDump::ShowProgress(bool visible)
{
    ProgressBar->setVisible(visible);
    FControls.get(lblCount)->setVisible(visible);
}

void TfmReadDump::btnDampRequestClick()
{
    runHandler([&](TDriver &d) {
        d.put_DeviceCode(SelectedDeviceCode());
        // Zero is success; any other result clears the count field so that no stale count remains.
        if (d.DampRequest() == 0)
            FControls.setText(edtBlockCount, QString::number(d.get_DataBlockNumber()));
        else
            FControls.setText(edtBlockCount, {});
    });
    FControls.setEnabled(btnStop, false);
}

void TfmReadDump::btnGetDataClick()
{
    runHandler([&](TDriver &d) {
        // The memo is emptied before the call, so a failed read leaves it blank along with the
        // block number.
        FControls.setText(Memo, {});
        if (d.GetData() == 0) {
            FControls.setText(edtBlockNumber, QString::number(d.get_DataBlockNumber()));
            // toLatin1 turns each character of the block text into one byte before DumpBlockLines
            // splits it into lines.
            FControls.setText(Memo, DumpBlockLines(d.get_DataBlock().toLatin1()).join(QLatin1Char('\n')));
        } else {
            FControls.setText(edtBlockNumber, {});
        }
    });
    FControls.setEnabled(btnStop, false);
}

void TfmReadDump::btnInterruptDataStreamClick()
{
    runHandler([&](TDriver &d) { d.InterruptDataStream(); });
    FControls.setEnabled(btnStop, false);
}

void TfmReadDump::btnStartClick()
{
    // A second start while the reader is still busy does nothing.
    if (FReader->Reading())
        return;
    // The value -1 means "no count". It stays so when DampRequest returns non-zero or the body
    // does not reach the assignment, and then no download starts.
    int32_t blockCount = -1;
    runHandler([&](TDriver &d) {
        d.put_DeviceCode(SelectedDeviceCode());
        if (d.DampRequest() == 0)
            blockCount = d.get_DataBlockNumber();
    });
    if (blockCount < 0) {
        FControls.setEnabled(btnStop, false);
        return;
    }
    EnableButtons(false);
    // The flag records that this download disabled the buttons, so that stop or finish re-enables
    // them exactly once.
    FButtonsDisabled = true;
    FControls.setEnabled(btnStop, true);
    // blockCount is at least 0 here. With 12 blocks the range is 0..12 and the timer moves the bar
    // block by block; with 0 blocks the range is 0..0, which QProgressBar shows as busy.
    ProgressBar->setRange(0, std::max(blockCount, 0));
    ProgressBar->setValue(0);
    FControls.setText(lblCount, tr("Получено блоков:"));
    ShowProgress(true);
    // The reader starts before the timer, so the first tick already sees its block number.
    FReader->Start(blockCount);
    Timer->start();
}

void TfmReadDump::TimerTimer()
{
    // With 12 blocks and 5 received, the bar shows 5 of 12 and the label reads "Получено блоков:
    // 5".
    const int32_t received = FReader->BlockNumber();
    ProgressBar->setValue(received);
    FControls.setText(lblCount, tr("Получено блоков: %1").arg(received));
}

void TfmReadDump::btnStopClick()
{
    // RequestStop only asks, so the reader may still be reading when it returns; that is why Start
    // is tied to Reading below.
    FReader->RequestStop();
    if (FButtonsDisabled) {
        FButtonsDisabled = false;
        EnableButtons(true);
    }
    FControls.setEnabled(btnStop, false);
    // A new download waits until the last block of this one has arrived.
    FControls.setEnabled(btnStart, !FReader->Reading());
    // Only the bar is hidden here; the count label stays until ShowProgress(false) in
    // DownloadFinished hides both.
    ProgressBar->hide();
}

void TfmReadDump::DownloadFinished()
{
    // The timer stops first, so no tick touches the bar after the finish.
    Timer->stop();
    if (FButtonsDisabled) {
        FButtonsDisabled = false;
        EnableButtons(true);
    }
    // Start is re-enabled here because btnStopClick may have left it disabled while the reader was
    // still reading.
    FControls.setEnabled(btnStart, true);
    FControls.setEnabled(btnStop, false);
    ShowProgress(false);
    // A non-zero result code is reported together with its description; a zero code ends without a
    // message.
    if (FReader->ResultCode() != 0)
        PromptWarning(this, ApplicationTitle(),
                      tr("Ошибка %1: %2").arg(FReader->ResultCode()).arg(FReader->ResultCodeDescription()) + QStringLiteral("\n\r"));
}

void TfmReadDump::btnViewDataClick()
{
    // Shows whatever bytes the reader holds at the moment, even in the middle of a download.
    FShowDump(this, FReader->Dump());
}

void TfmReadDump::btnSaveDumpClick()
{
    const QString fileName = PromptSaveFile(this, {}, tr("Все файлы(*.*)"));
    // An empty name writes nothing.
    if (!fileName.isEmpty())
        SaveDump(fileName, FReader->Dump());
}
