/*
 * Listens on a TCP or UDP port for the register's cash-control stream and appends what arrives to
 * a bounded memo. Opening the port resets the listener's line count, passes it the encoding and
 * protocol, and swaps which port button is enabled. Each chunkReceived signal goes to ServerData,
 * which formats the text with CashControl::MemoText against the carried FMemoLine state, trims the
 * memo and updates the packet counter. The memo can be cleared, or saved to a text file.
 */
#include "pages/devices/fmuCashControl.h"

#include "core/FileUtils.h"
#include "core/devices/CashControlListener.h"
#include "pages/devices/DeviceMemo.h"
#include "toolkit/Guarded.h"
#include "toolkit/PrintPageWidgets.h"
#include "toolkit/Prompts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

TfmCashControl::TfmCashControl(QWidget *owner)
    : TPage(owner), FListener(new TCashControlListener(this))
{
    setObjectName(QStringLiteral("fmCashControl"));
    setWindowTitle(QStringLiteral("CashControl"));
    BuildControlsOrDefer();
}

void TfmCashControl::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);

    TPageBuilder settings = page.addLayout(TLayoutKind::Horizontal);
    settings.addRows({
        {.name = lblProtocol, .value = tr("Протокол:")},
        {.name = rbTCP, .caption = QStringLiteral("TCP"), .value = true},
        {.name = rbUDP, .caption = QStringLiteral("UDP")},
        {.name = edtPort, .caption = tr("Порт:"), .value = QString::number(CashControl::DefaultPort),
         .maximum = 100},
    });
    settings.addStretch();

    TPageBuilder buttons = page.addLayout(TLayoutKind::Horizontal);
    buttons.addButtons({
        {btnOpenPort, tr("Открыть порт"), nullptr, [this] { btnOpenPortClick(); }},
        {btnClosePort, tr("Закрыть порт"), nullptr, [this] { btnClosePortClick(); }},
        {"btnClear", tr("Очистить"), nullptr, [this] { FControls.get(Memo)->clear(); }},
        {"btnSaveData", tr("Сохранить"), nullptr, [this] { btnSaveDataClick(); }},
    });
    buttons.addRows({
        {.name = chbShowData, .caption = tr("Отображать данные"), .value = true},
        {.name = chbCP866, .caption = tr("Кодировка CP866"), .value = true,
         .onChange = [this] { FListener->setCP866(FControls.isChecked(chbCP866)); }},
    });
    buttons.addStretch();

    page.addRow({.name = Memo, .options = FieldOption::Stretch});
    auto *memo = FControls.get(Memo);
    StyleDeviceMemo(memo);
    // The block limit bounds the memo by line count; ServerData also bounds it by characters.
    memo->setMaximumBlockCount(CashControl::MaxMemoLines);

    TPageBuilder counter = page.addLayout(TLayoutKind::Horizontal);
    counter.addRow({.name = lblLineCountCaption, .value = tr("Количество пакетов: ")});
    counter.addRow({.name = lblLineCount, .value = QStringLiteral("0")});
    counter.addStretch();

    FControls.setEnabled(btnClosePort, false);
    connect(FListener, &TCashControlListener::chunkReceived, this, [this](const QString &text) { ServerData(text); });
}

void TfmCashControl::SetListening(bool listening)
{
    FControls.setEnabled(btnOpenPort, !listening);
    FControls.setEnabled(btnClosePort, listening);
    // Focus moves to whichever port button has just been enabled.
    FControls.get(listening ? btnClosePort : btnOpenPort)->setFocus();
}

void TfmCashControl::btnOpenPortClick()
{
    // If open throws, SetListening(true) is not reached, so the buttons keep their closed-port
    // state.
    runGuarded(
        [this] {
            FListener->resetLineCount();
            FListener->setCP866(FControls.isChecked(chbCP866));
            const auto protocol = FControls.isChecked(rbTCP) ? TCashControlListener::TProtocol::TCP
                                                               : TCashControlListener::TProtocol::UDP;
            // The port is passed as the edit's text.
            FListener->open(protocol, FControls.text(edtPort));
            SetListening(true);
        },
        this);
}

void TfmCashControl::btnClosePortClick()
{
    FListener->close();
    SetListening(false);
}

void TfmCashControl::ServerData(const QString &text)
{
    // With display switched off, the data is still counted; only the counter label changes.
    if (FControls.isChecked(chbShowData)) {
        auto *memo = FControls.get(Memo);
        QTextDocument *document = memo->document();
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        // An empty document, for example after Очистить, resets the line state, so the next chunk
        // does not continue a line that is no longer shown.
        if (document->isEmpty())
            FMemoLine = {};
        cursor.insertText(CashControl::MemoText(text, FMemoLine));
        // A stream without line breaks is bounded too: the oldest characters go.
        const int excess = document->characterCount() - CashControl::MaxMemoCharacters;
        if (excess > 0) {
            cursor.setPosition(0);
            cursor.setPosition(excess, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    }
    // The counter shows the listener's own line count, so it keeps growing even when the memo is
    // trimmed, cleared or hidden.
    FControls.setText(lblLineCount, QString::number(FListener->lineCount()));
}

void TfmCashControl::btnSaveDataClick()
{
    runGuarded(
        [this] {
            const TPromptAnswer answer = PromptSaveFile(
                this, {.text = QStringLiteral("CashControl"), .filter = tr("Текстовый файл (*.txt)"), .defaultSuffix = QStringLiteral("txt")});
            // A cancelled dialog returns an empty name, and nothing is saved.
            if (!answer.fileName.isEmpty())
                SaveMemoLines(answer.fileName, MemoLines(FControls.get(Memo)));
        },
        this);
}
