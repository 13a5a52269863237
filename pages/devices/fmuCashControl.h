/*
 * Declares the CashControl page: its named controls, a pointer to the listener that receives the
 * stream, and the line state that ServerData carries from one received chunk to the next.
 */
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

    // Gives other code the page's listener by reference. FListener is assigned in the constructor,
    // before anything can call this.
    TCashControlListener &listener() const { return *FListener; }

private:
    void BuildControls() override;
    void btnOpenPortClick();
    void btnClosePortClick();
    void btnSaveDataClick();
    void ServerData(const QString &text);
    void SetListening(bool listening);

    // The controls, each named once.
    static constexpr TLabelId lblProtocol{"lblProtocol"};
    static constexpr TRadioId rbTCP{"rbTCP"};
    static constexpr TRadioId rbUDP{"rbUDP"};
    static constexpr TEditId edtPort{"edtPort"};
    static constexpr TCheckId chbShowData{"chbShowData"};
    static constexpr TCheckId chbCP866{"chbCP866"};
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TLabelId lblLineCountCaption{"lblLineCountCaption"};
    static constexpr TLabelId lblLineCount{"lblLineCount"};
    static constexpr TButtonId btnOpenPort{"btnOpenPort"};
    static constexpr TButtonId btnClosePort{"btnClosePort"};
    TPageControls FControls{this};
    TCashControlListener *FListener;
    // Formatting state that MemoText continues across chunks. ServerData clears it whenever the
    // memo is empty, so a new display starts on a fresh line.
    CashControl::TMemoLine FMemoLine;
};
