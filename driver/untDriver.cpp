/*
 * Implements the shared driver object and the helpers that pages call on it. One TDriver is
 * created lazily under SharedDriverMutex. DriverTransaction copies the shared pointer, records it
 * in a thread-local list and then takes the driver's recursive transaction lock. FreeDriver
 * detaches the pointer and waits on DriverReleased until every other copy is gone. The table,
 * parameter, tag and printing helpers first set the binding's properties, then run the operation
 * and pass its result to Check, so any nonzero code aborts the running handler.
 */
#include "untDriver.h"

#include "driver/Exceptions.h"
#include "driver/HexConversion.h"
#include "driver/LogicalTables.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <vector>

namespace {

// Every copy and every release of a shared_ptr to the driver happens under this mutex, so FreeDriver sees
// an exact count of the transactions that still hold the object.
std::mutex SharedDriverMutex;
// Notified by each ending transaction after it has dropped its copy, so FreeDriver rechecks the
// use count.
std::condition_variable DriverReleased;
std::shared_ptr<TDriver> SharedDriver;
// The drivers the calling thread holds transactions on, once per transaction.
thread_local std::vector<const TDriver *> TransactionsOfThisThread;

// Identifiers 16..47 as bits 0..31: the models of the second type.
constexpr int32_t ModelType2First = 16;
constexpr int32_t ModelType2Last = 47;
constexpr uint32_t ModelType2Mask = 0x67DF7839u;

constexpr int32_t ResultPrinterBusy = 80;
constexpr int32_t ResultPreviousCommandRunning = 75;
// Up to five tries with a 50 ms pause after each busy result, so a busy printer is waited on for
// at most about 250 ms.
constexpr int PrintAttempts = 5;
constexpr unsigned long BusyPauseMs = 50;
// Used when the font reports a character width of 0.
constexpr int32_t DefaultPrintWidth = 40;

enum TagType : int32_t { TagByte = 0, TagVLN = 3, TagUnixTime = 6, TagString = 7 };

// Lines as a string list splits them: CR LF, LF or CR; a final line break adds no empty line.
QStringList splitLines(const QString &text)
{
    // Static, so the expression is built once. CR LF is tried first so that pair counts as one
    // break, not as two with an empty line between.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList lines = text.split(lineBreak);
    // For example, "a\nb\n" splits to "a", "b", "" and the last is dropped. An empty text becomes
    // an empty list, so PrintText prints nothing.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList piecesOf(const QString &line, int32_t width)
{
    // A font narrower than one character would never advance: print the line as it is.
    if (width <= 0 || line.size() <= width)
        return {line};
    QStringList pieces;
    // For example, width 40 and a 95-character line give pieces of 40, 40 and 15 characters.
    for (qsizetype start = 0; start < line.size(); start += width)
        pieces << line.mid(start, width);
    return pieces;
}

} // namespace

TDriver::TDriver() = default;

TDriver::TDriver(std::shared_ptr<IZelfa50> control)
    : TZelfa(std::move(control))
{
}

TDriver::~TDriver() = default;

void TDriver::Check(int32_t resultCode)
{
    if (resultCode != 0)
        throw EAbort();
}

namespace {

// The shared driver, created when there is none; SharedDriverMutex is held.
std::shared_ptr<TDriver> &sharedDriverLocked()
{
    if (!SharedDriver) {
        // A failed creation leaves SharedDriver null, so the next call tries again. The same
        // exception object is rethrown with the prefixed message.
        try {
            SharedDriver = std::make_shared<TDriver>();
        } catch (Exception &e) {
            e.setMessage(QCoreApplication::translate("untDriver", "Не удалось создать объект драйвера: ") + e.message());
            throw;
        }
    }
    return SharedDriver;
}

} // namespace

TDriver &Driver()
{
    std::lock_guard lock(SharedDriverMutex);
    // The returned reference is not counted as a holder; FreeDriver waits only for
    // DriverTransaction copies.
    return *sharedDriverLocked();
}

bool DriverExists()
{
    std::lock_guard lock(SharedDriverMutex);
    return SharedDriver != nullptr;
}

bool FreeDriver()
{
    std::shared_ptr<TDriver> released;
    {
        std::unique_lock lock(SharedDriverMutex);
        if (!SharedDriver)
            return true;
        // This thread's own copy would keep use_count above 1 forever, so the wait could never
        // end.
        if (std::ranges::count(TransactionsOfThisThread, SharedDriver.get()) != 0)
            return false;
        released.swap(SharedDriver);
        // No new transaction can reach the object now; wait for the ones under way on other threads.
        DriverReleased.wait(lock, [&released] { return released.use_count() == 1; });
    }
    // released goes out of scope here, after the mutex block, so the driver's destructor runs
    // without SharedDriverMutex held.
    return true;
}

DriverTransaction::DriverTransaction()
{
    {
        std::lock_guard lock(SharedDriverMutex);
        // The copy is made under the mutex so FreeDriver's use-count check sees it.
        FDriver = sharedDriverLocked();
        TransactionsOfThisThread.push_back(FDriver.get());
    }
    // Taken after the mutex is released, so a thread waiting here does not block Driver() or
    // FreeDriver. The lock is recursive, so one thread can nest transactions.
    FLock = std::unique_lock(FDriver->transactionLock());
}

DriverTransaction::~DriverTransaction()
{
    // The transaction lock is released first. The copy is then dropped under the mutex, and
    // waiters are woken only after the mutex is free.
    FLock.unlock();
    {
        std::lock_guard lock(SharedDriverMutex);
        // Removes one entry only, matching the one entry this transaction pushed.
        TransactionsOfThisThread.erase(std::ranges::find(TransactionsOfThisThread, FDriver.get()));
        FDriver.reset();
    }
    DriverReleased.notify_all();
}

void TDriver::selectTableField(int32_t table, int32_t row, int32_t field)
{
    put_RowNumber(row);
    put_TableNumber(table);
    put_FieldNumber(field);
}

void TDriver::selectCorrectedTableField(int32_t table, int32_t row, int32_t field)
{
    put_RowNumber(row);
    put_TableNumber(CorrectTableNumber(table));
    put_FieldNumber(field);
}

int32_t TDriver::ReadTableInt(int32_t table, int32_t row, int32_t field)
{
    selectCorrectedTableField(table, row, field);
    Check(ReadTable());
    return get_ValueOfFieldInteger();
}

QString TDriver::ReadTableStr(int32_t table, int32_t row, int32_t field)
{
    selectCorrectedTableField(table, row, field);
    Check(ReadTable());
    return get_ValueOfFieldString();
}

int32_t TDriver::ReadTableDef(int32_t table, int32_t row, int32_t field, int32_t defaultValue)
{
    selectTableField(table, row, field);
    // Any nonzero result gives the default, not only a missing table.
    if (ReadTable() != 0)
        return defaultValue;
    return get_ValueOfFieldInteger();
}

void TDriver::WriteTableInt(int32_t table, int32_t row, int32_t field, int32_t value)
{
    put_TableNumber(table);
    put_RowNumber(row);
    put_FieldNumber(field);
    put_ValueOfFieldInteger(value);
    Check(WriteTable());
}

int32_t TDriver::CorrectTableNumber(int32_t number)
{
    // Passing ReadIntParam lets the mapping read model parameters only when a symbolic number
    // needs them. A conversion error propagates to the caller.
    return ::CorrectTableNumber(number, WorkbenchLogicalTables, [this](int32_t parameter) { return ReadIntParam(parameter); });
}

void TDriver::readModelParam(int32_t paramID)
{
    put_ModelParamNumber(paramID);
    Check(ReadModelParamValue());
}

int32_t TDriver::ReadIntParam(int32_t paramID)
{
    readModelParam(paramID);
    const QString text = get_ModelParamValue().toString();
    bool ok = false;
    const int32_t value = text.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(QCoreApplication::translate("untDriver", "'%1' не является целым числом").arg(text));
    return value;
}

bool TDriver::ReadBoolParam(int32_t paramID)
{
    readModelParam(paramID);
    return get_ModelParamValue() == QVariant(true);
}

bool TDriver::IsModelType2()
{
    const int32_t model = GetModelID();
    if (model < ModelType2First || model > ModelType2Last)
        return false;
    // Bit n stands for model 16+n. Model 16 tests bit 0 of the mask's low digit 9 (1001), which is
    // set, so it is type 2. Model 17 tests bit 1, which is clear, so it is not.
    return (ModelType2Mask >> (model - ModelType2First)) & 1u;
}

// Each row of TAVRIX_MODEL_PARAMETERS becomes a method. For example, X(CapFN, Bool, 71) expands to
// bool TDriver::CapFN() { return ReadBoolParam(71); }.
#define TAVRIX_READ_Bool ReadBoolParam
#define TAVRIX_READ_Int ReadIntParam
#define TAVRIX_RESULT_Bool bool
#define TAVRIX_RESULT_Int int32_t
#define TAVRIX_DEFINE_MODEL_PARAMETER(name, kind, number)                                                    \
    TAVRIX_RESULT_##kind TDriver::name() { return TAVRIX_READ_##kind(number); }
TAVRIX_MODEL_PARAMETERS(TAVRIX_DEFINE_MODEL_PARAMETER)
#undef TAVRIX_DEFINE_MODEL_PARAMETER
#undef TAVRIX_RESULT_Int
#undef TAVRIX_RESULT_Bool
#undef TAVRIX_READ_Int
#undef TAVRIX_READ_Bool

void TDriver::putTag(int32_t tag, int32_t tagType)
{
    put_TagNumber(tag);
    put_TagType(tagType);
}

void TDriver::BeginSTLVTag(int32_t tag)
{
    put_TagNumber(tag);
    Check(FNBeginSTLVTag());
}

void TDriver::AddTagByte(int32_t tag, uint8_t value)
{
    putTag(tag, TagByte);
    put_TagValueInt(value);
    Check(FNAddTag());
}

void TDriver::AddTagStr(int32_t tag, const QString &value)
{
    putTag(tag, TagString);
    put_TagValueStr(value);
    Check(FNAddTag());
}

void TDriver::AddTagUnixTime(int32_t tag, TDateTime value)
{
    putTag(tag, TagUnixTime);
    put_TagValueDateTime(value);
    Check(FNAddTag());
}

void TDriver::AddTagVLN(int32_t tag, const QString &value)
{
    putTag(tag, TagVLN);
    put_TagValueVLN(value);
    Check(FNAddTag());
}

void TDriver::SendSTLVTag(int32_t tag)
{
    put_TagNumber(tag);
    Check(FNSendSTLVTag());
}

void TDriver::SendSTLVTagOperation(int32_t tag)
{
    put_TagNumber(tag);
    Check(FNSendSTLVTagOperation());
}

void TDriver::SendTagStr(int32_t tag, const QString &value)
{
    putTag(tag, TagString);
    put_TagValueStr(value);
    Check(FNSendTag());
}

void TDriver::SendTagStrOperation(int32_t tag, const QString &value)
{
    putTag(tag, TagString);
    put_TagValueStr(value);
    Check(FNSendTagOperation());
}

void TDriver::SendTagUnixTime(int32_t tag, TDateTime value)
{
    putTag(tag, TagUnixTime);
    put_TagValueDateTime(value);
    Check(FNSendTag());
}

void TDriver::SendTagUnixTimeOperation(int32_t tag, TDateTime value)
{
    putTag(tag, TagUnixTime);
    put_TagValueDateTime(value);
    Check(FNSendTagOperation());
}

QString TDriver::AmountToStr(Currency value)
{
    const int64_t scaled = value.scaled();
    if (!get_PointPosition())
        return QString::number(scaled / Currency::Scale);
    // Hundredths rounded half away from zero, on the magnitude so the smallest value cannot overflow.
    const bool negative = scaled < 0;
    // The magnitude is negated in unsigned arithmetic, so even the most negative int64 value has
    // one.
    const uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    // Adding half a hundredth before dividing rounds the magnitude half up. The minus sign is
    // added only when cents is nonzero, so a tiny negative amount prints as 0.00 without a sign.
    const uint64_t cents = (magnitude + Currency::Scale / 200) / (Currency::Scale / 100);
    QString text = QString::number(cents / 100) + QLocale().decimalPoint()
                   + QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
    if (negative && cents != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

int32_t TDriver::GetPrintStringWidth(int32_t font)
{
    // The font query runs under the system administrator password; the caller's password is
    // restored on both paths.
    const int32_t savedPassword = get_Password();
    int32_t width = DefaultPrintWidth;
    try {
        put_Password(get_SysAdminPassword());
        put_FontType(font);
        Check(GetFontMetrics());
        if (const int32_t charWidth = get_CharWidth(); charWidth != 0)
            width = static_cast<int32_t>(static_cast<double>(get_PrintWidth()) / charWidth);
    } catch (...) {
        put_Password(savedPassword);
        throw;
    }
    put_Password(savedPassword);
    return width;
}

void TDriver::printPiece(const QString &piece, int32_t font)
{
    put_StringForPrinting(piece);
    int32_t result = 0;
    for (int attempt = 0; attempt < PrintAttempts; ++attempt) {
        put_FontType(font);
        result = PrintStringWithFont();
        // Success and every other error end the retries at once.
        if (result != ResultPrinterBusy && result != ResultPreviousCommandRunning)
            break;
        QThread::msleep(BusyPauseMs);
    }
    // After five busy results, the last busy code reaches Check and aborts.
    Check(result);
}

void TDriver::PrintText(const QString &text, int32_t font)
{
    if (font == 0) {
        put_StringForPrinting(text);
        Check(PrintStringWithWrap());
        return;
    }
    // The width is asked once per call, not once per line.
    const int32_t width = GetPrintStringWidth(font);
    for (const QString &line : splitLines(text)) {
        for (const QString &piece : piecesOf(line, width))
            printPiece(piece, font);
    }
}

int32_t TDriver::SendCommand(const QByteArray &command)
{
    put_BinaryConversion(1);
    // The command travels as hex text made by BytesToHex.
    put_TransferBytes(BytesToHex(command));
    return ExchangeBytes();
}

int32_t TDriver::SendCommand(const QByteArray &command, QByteArray &answer)
{
    const int32_t result = SendCommand(command);
    // The answer is read back even when the result is an error.
    answer = HexToBytes(get_TransferBytes());
    return result;
}
