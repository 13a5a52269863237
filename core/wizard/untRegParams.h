/*
 * Declares the registration record the wizard's pages fill and the bit numbering of its four
 * one-byte masks. Each enum gives the bit positions of one mask, and the text array of the same
 * name holds one report label per bit in the same order, so an enum value indexes its array
 * directly. The record's Has and Add helpers pass a mask and a bit to TestBit and SetBit.
 * ClearRegParams resets the user-entered part of the record in place.
 */
#pragma once

#include "core/BinUtils.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

// Bit numbers of TRegParams' masks.
enum TaxSystemBit : int { tsOSN = 0, tsUSNIncome, tsUSNIncomeMinusExpense, tsENVD, tsESHN, tsPSN };
// Eight bits, 0 to 7, use the whole WorkMode byte; wmWholesale is bit 7.
enum WorkModeBit : int {
    wmEncryption = 0, wmAutonomous, wmAutomatic, wmServices, wmBSO, wmInternet, wmCatering, wmWholesale
};
enum WorkModeExBit : int {
    wmxExcise = 0, wmxGambling, wmxLottery, wmxPrinterInAutomat, wmxMarking, wmxPawnshop, wmxInsurance, wmxVendingMachine
};
// Seven agent bits, 0 to 6; bit 7 of Agent has no name here.
enum AgentBit : int {
    agBankPayingAgent = 0, agBankPayingSubagent, agPayingAgent, agPayingSubagent, agAttorney, agCommissionAgent, agAgent
};

// The report's text of each bit, bit 0 first.
inline constexpr std::array<const char *, 6> TaxSystemBitTexts = {
    " [ОСН]", " [УСН доход]", " [УСН доход минус расход]", " [ЕНВД]", " [ЕСХН]", " [ПСН]"};
// Indexed by WorkModeBit; its eight entries match that enum's eight values, so a loop over the
// array covers every named bit.
inline constexpr std::array<const char *, 8> WorkModeBitTexts = {
    " [Шифрование]", " [Автономный режим]", " [Автоматический режим]", " [Примен. в сф. услуг]",
    " [Режим БСО]", " [Примен. в Интернет]", " [ККТ в общественном питании]",
    " [Оптовая торговля с организациями и ИП]"};
inline constexpr std::array<const char *, 8> WorkModeExBitTexts = {
    " [Продажа подакцизного товара]", " [Проведение азартных игр]", " [Проведение лотереи]",
    " [Установка принтера в автомате]", " [Торговля маркированными товарами]", " [Ломбардная деятельность]",
    " [Страховая деятельность]", " [ККТ с торговым автоматом]"};
// Seven entries, one per AgentBit value; Agent's bit 7 has no text.
inline constexpr std::array<const char *, 7> AgentBitTexts = {
    " [Банк. плат. агент]", " [Банк. плат. субагент]", " [Плат. агент]", " [Плат. субагент]",
    " [Поверенный]", " [Комиссионер]", " [Агент]"};

// The registration record the wizard's pages fill step by step; a new one is all zero, empty or false.
struct TRegParams
{
    bool FirstTime = false;
    bool OFDEnabled = false;
    bool NewFN = false;
    QString INN;
    QString RNM;
    QString User;
    QString Cashier;
    QString Address;
    // TaxSystem, Agent, WorkMode and WorkModeEx are bit masks numbered by the enums above; a
    // uint8_t holds only bits 0 to 7.
    uint8_t TaxSystem = 0;
    uint8_t Agent = 0;
    uint8_t WorkMode = 0;
    uint8_t WorkModeEx = 0;
    QString AutomatNumber;
    // ReasonCode and FFD are plain codes, not masks, yet ClearRegParams sets them to 255 like the
    // masks.
    int32_t ReasonCode = 0;
    int32_t FFD = 0;
    QString TaxOfficeURL;
    QString SenderEmail;
    QString PayPlace;
    QString OFDName;
    QString OFDUrl;
    QString OFDINN;
    QString OFDServer;
    int32_t OFDPort = 0;
    QString CashierINN;
    QString X5FactoryCode;
    int32_t DocType = 0;
    bool PrinterInAutomat = false;
    QString FNSerial;
    QString KKTSerial;
    QDateTime DateTime;
    int32_t DocNumber = 0;
    QString FiscalSign;
    QString VersionKKT;
    bool LotterySign = false;
    bool GameSign = false;
    bool ExciseSign = false;
    bool DeliveryTradeSign = false;
    bool PayTerminalSign = false;
    // Unlike the one-byte masks, ReasonCodesEx is 32 bits wide and has no Has or Add helper.
    uint32_t ReasonCodesEx = 0;
    QString ServerKM;
    int32_t PortKM = 0;

    // Each pair reads or sets one bit of its own mask; because the enums are distinct types, a bit
    // of one mask cannot be passed to another mask's helper without a cast.
    bool HasTaxSystem(TaxSystemBit bit) const { return TestBit(TaxSystem, bit); }
    void AddTaxSystem(TaxSystemBit bit) { SetBit(TaxSystem, bit); }
    bool HasWorkMode(WorkModeBit bit) const { return TestBit(WorkMode, bit); }
    void AddWorkMode(WorkModeBit bit) { SetBit(WorkMode, bit); }
    bool HasWorkModeEx(WorkModeExBit bit) const { return TestBit(WorkModeEx, bit); }
    void AddWorkModeEx(WorkModeExBit bit) { SetBit(WorkModeEx, bit); }
    bool HasAgent(AgentBit bit) const { return TestBit(Agent, bit); }
    void AddAgent(AgentBit bit) { SetBit(Agent, bit); }
};

// Resets the fields a user enters (texts empty, masks and codes 255, OFD port 0); the work-type
// flags, the X5 and marking-server fields, the extended reasons and the run's results are kept.
void ClearRegParams(TRegParams &params);
