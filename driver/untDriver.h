#pragma once

#include "driver/TavrixLib_TLB.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>

// Capabilities and model values: one model parameter each, asked again on every call (nothing cached).
// Columns: operation, Bool (ReadBoolParam) or Int (ReadIntParam), model parameter number.
#define TAVRIX_MODEL_PARAMETERS(X)                                                                           \
    X(CapJrnSensor, Bool, 1)                                                                                 \
    X(CapJrnOpticalSensor, Bool, 2)                                                                          \
    X(CapJrnLeverSensor, Bool, 3)                                                                            \
    X(CapRecSensor, Bool, 4)                                                                                 \
    X(CapRecOpticalSensor, Bool, 5)                                                                          \
    X(CapRecLeverSensor, Bool, 6)                                                                            \
    X(CapSlpDocumentHiSensor, Bool, 7)                                                                       \
    X(CapSlpDocumentLoSensor, Bool, 8)                                                                       \
    X(CapCoverSensor, Bool, 9)                                                                               \
    X(CapEKLZOverflowSensor, Bool, 10)                                                                       \
    X(CapTaxCalc, Bool, 11)                                                                                  \
    X(TaxCalcField, Int, 12)                                                                                 \
    X(CapCashDrawerAsPresenter, Bool, 13)                                                                    \
    X(CapCashDrawerSensor, Bool, 14)                                                                         \
    X(CapPrsPaperInSensor, Bool, 15)                                                                         \
    X(CapPrsPaperOutSensor, Bool, 16)                                                                        \
    X(CapPresenter, Bool, 17)                                                                                \
    X(CapPresenterCommands, Bool, 18)                                                                        \
    X(CapBillAcceptor, Bool, 19)                                                                             \
    X(CapSlip, Bool, 20)                                                                                     \
    X(CapNonfiscalDocument, Bool, 21)                                                                        \
    X(CapJournal, Bool, 22)                                                                                  \
    X(CapTaxKeyboard, Bool, 23)                                                                              \
    X(Font1Width, Int, 24)                                                                                   \
    X(Font2Width, Int, 25)                                                                                   \
    X(SwapLineBytes, Bool, 26)                                                                               \
    X(FirstDrawLine, Int, 27)                                                                                \
    X(CapRavelle, Bool, 28)                                                                                  \
    X(InnDigitCount, Int, 29)                                                                                \
    X(RnmDigitCount, Int, 30)                                                                                \
    X(GetModelID, Int, 32)                                                                                   \
    X(CapEJournal, Bool, 34)                                                                                 \
    X(GetCapEJournal, Bool, 34)                                                                              \
    X(CapCutterPresent, Bool, 35)                                                                            \
    X(DefaultTaxPassword, Int, 36)                                                                           \
    X(DefaultSysPassword, Int, 37)                                                                           \
    X(LongRnmDigitCount, Int, 38)                                                                            \
    X(LongSerialDigitCount, Int, 39)                                                                         \
    X(CapTaxPasswordLock, Bool, 40)                                                                          \
    X(CapInnLeadingZeros, Bool, 41)                                                                          \
    X(CapRnmLeadingZeros, Bool, 42)                                                                          \
    X(CapAltProtocol, Bool, 44)                                                                              \
    X(CapWrapNonFiscalString, Bool, 45)                                                                      \
    X(CapWrapWithFontNonFiscapString, Bool, 46)                                                              \
    X(CapWrapFiscalString, Bool, 47)                                                                         \
    X(CapWrapWithFontFiscalString, Bool, 48)                                                                 \
    X(CapChiefCashier, Bool, 49)                                                                             \
    X(CapLastPrintResult, Bool, 50)                                                                          \
    X(CapLoadBlockGraphics, Bool, 51)                                                                        \
    X(CapErrorDescription, Bool, 52)                                                                         \
    X(MaxCmdLength, Int, 53)                                                                                 \
    X(CapPrintFlagsGraphics, Bool, 54)                                                                       \
    X(MaxLineWidth, Int, 55)                                                                                 \
    X(CapSKNO, Bool, 57)                                                                                     \
    X(CapFN, Bool, 71)                                                                                       \
    X(FSTableNumber, Int, 72)

// The test program's driver: the binding plus the helpers that pages share.
class TDriver : public TZelfa
{
public:
    TDriver();
    explicit TDriver(std::shared_ptr<IZelfa50> control);
    ~TDriver() override;

    // 0 does nothing; any other result ends the running handler silently (EAbort).
    static void Check(int32_t resultCode);

    // Held for a page handler's whole sequence, and by a worker for one iteration.
    std::recursive_mutex &transactionLock() { return FTransactionLock; }

    // Device tables. The reads set the row first and map the symbolic tables 18 and 19 to this
    // model's own numbers (CorrectTableNumber); ReadTableDef and WriteTableInt use the number as given.
    int32_t ReadTableInt(int32_t table, int32_t row, int32_t field);
    QString ReadTableStr(int32_t table, int32_t row, int32_t field);
    // Default instead of an abort when the driver refuses the read.
    int32_t ReadTableDef(int32_t table, int32_t row, int32_t field, int32_t defaultValue);
    void WriteTableInt(int32_t table, int32_t row, int32_t field, int32_t value);
    // 18 becomes model parameter 72 (the FN table), 19 model parameter 73; other numbers stay.
    int32_t CorrectTableNumber(int32_t number);

    // Model parameters. A value that is not a decimal integer raises EConvertError.
    int32_t ReadIntParam(int32_t paramID);
    bool ReadBoolParam(int32_t paramID);
    // Models 16, 19-21, 27-30, 32-36, 38-42, 45 and 46.
    bool IsModelType2();

#define TAVRIX_DECLARE_Bool(name) bool name();
#define TAVRIX_DECLARE_Int(name) int32_t name();
#define TAVRIX_DECLARE_MODEL_PARAMETER(name, kind, number) TAVRIX_DECLARE_##kind(name)
    TAVRIX_MODEL_PARAMETERS(TAVRIX_DECLARE_MODEL_PARAMETER)
#undef TAVRIX_DECLARE_MODEL_PARAMETER
#undef TAVRIX_DECLARE_Int
#undef TAVRIX_DECLARE_Bool

    // Fiscal-storage tags: BeginSTLVTag, one AddTag* per member, then SendSTLVTag(Operation) with the same tag.
    void BeginSTLVTag(int32_t tag);
    void AddTagByte(int32_t tag, uint8_t value);
    void AddTagStr(int32_t tag, const QString &value);
    void AddTagUnixTime(int32_t tag, TDateTime value);
    // The number as decimal text.
    void AddTagVLN(int32_t tag, const QString &value);
    void SendSTLVTag(int32_t tag);
    void SendSTLVTagOperation(int32_t tag);
    void SendTagStr(int32_t tag, const QString &value);
    void SendTagStrOperation(int32_t tag, const QString &value);
    void SendTagUnixTime(int32_t tag, TDateTime value);
    void SendTagUnixTimeOperation(int32_t tag, TDateTime value);

    // Two decimals with the user's separator when the device works with a decimal point, else whole units
    // truncated toward zero; never grouped.
    QString AmountToStr(Currency value);

    // Characters per printed line in the font; Password is put back whatever happens.
    int32_t GetPrintStringWidth(int32_t font);
    // Font 0: the driver wraps. Other fonts: cut into lines of the font's width, each retried while busy.
    void PrintText(const QString &text, int32_t font);

    // Raw protocol command, command code first; the result is returned, not checked.
    int32_t SendCommand(const QByteArray &command);
    // The same, with the answer's bytes whatever the result was.
    int32_t SendCommand(const QByteArray &command, QByteArray &answer);

private:
    // Row first; the corrected form asks for the table's number after the row is set.
    void selectTableField(int32_t table, int32_t row, int32_t field);
    void selectCorrectedTableField(int32_t table, int32_t row, int32_t field);
    void readModelParam(int32_t paramID);
    void putTag(int32_t tag, int32_t tagType);
    void printPiece(const QString &piece, int32_t font);

    std::recursive_mutex FTransactionLock;
};

// The shared driver object, created on first use. A creation failure is raised with the prefix
// "Не удалось создать объект драйвера: " (the status line puts its own "Ошибка: " before it) and the next call
// tries again.
TDriver &Driver();
bool DriverExists();
// Drops the shared driver. Workers share it only through DriverTransaction; this waits until the ones of
// other threads have ended, so the object is always destroyed here, never on a worker. Refused (returns
// false, the object stays) when the calling thread holds a transaction itself: waiting would never end.
bool FreeDriver();

// Holds the shared driver and its transaction lock for one page handler or one worker iteration.
class DriverTransaction final
{
public:
    DriverTransaction();
    ~DriverTransaction();
    DriverTransaction(const DriverTransaction &) = delete;
    DriverTransaction &operator=(const DriverTransaction &) = delete;

    TDriver &driver() const { return *FDriver; }

private:
    std::shared_ptr<TDriver> FDriver;
    std::unique_lock<std::recursive_mutex> FLock;
};
