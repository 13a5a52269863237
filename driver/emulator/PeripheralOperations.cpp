/*
 * Implements the register's peripheral operations (presenter, shutter, drawer, IBM status, ping,
 * SD card blocks, loader version and firmware update) and binds them to operation codes in
 * registerPeripheralOperations. Most handlers read their input properties, send their command
 * through the context and return at once on a nonzero result, then check parameters, change the
 * in-memory PeripheralState, the SQL tables or the stored FirmwareUpdateProgress, and write their
 * answer into the properties. SD card files live in two tables created on first use: one row per
 * file type with its block count and closed flag, and one row per block. A firmware update moves
 * only through pollFirmwareUpdate, one step per status read, and every change publishes the status
 * and its message through answerUpdateStatus.
 */
#include "driver/emulator/PeripheralOperations.h"

#include "driver/CommandCodes.h"
#include "driver/DeviceLimits.h"
#include "driver/emulator/EmulatorDatabase.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/SqlStatement.h"
#include "driver/emulator/StoredRecord.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QUrl>

using namespace Emulator;

namespace {

// Shortcut to the in-memory peripheral state of the context's device model; the drawer, presenter
// and link-port helpers below all go through it.
PeripheralState &peripherals(OperationContext &ctx)
{
    return model(ctx).peripherals;
}

// ---------------------------------------------------------------------------------------------------------
// Presenter and drawer

int32_t outputReceipt(OperationContext &ctx)
{
    // The type is read before the command is sent but checked only after it, so an out-of-range
    // type still sends PresenterOutput and is then answered with InvalidParameters.
    const int32_t type = ctx.props.get<ZelfaProperty::ReceiptOutputType>();
    if (const int32_t result = ctx.sendCommand(Command::PresenterOutput))
        return result;
    if (type < 0 || type > 2)
        return ResultCodes::InvalidParameters;
    PeripheralState &p = peripherals(ctx);
    // 1 keeps the receipt inside; 0 and 2 push it through the shutter, which must be open.
    if (type != 1 && !p.screenOpen)
        return ResultCodes::NotInMode;
    // Type 0 leaves paper at the exit only, 1 at the entry only, 2 at both: e.g. type 2 sets
    // presenterIn and presenterOut to true.
    p.presenterIn = type != 0;
    p.presenterOut = type != 1;
    return ResultCodes::Ok;
}

int32_t setScreen(OperationContext &ctx, bool open)
{
    // Shared by OpenScreen and CloseScreen; the shutter flag changes only after the command
    // succeeds, and outputReceipt reads it to refuse pushing paper out.
    if (const int32_t result = ctx.sendCommand(open ? Command::OpenScreen : Command::CloseScreen))
        return result;
    peripherals(ctx).screenOpen = open;
    return ResultCodes::Ok;
}

int32_t openDrawer(OperationContext &ctx)
{
    const int32_t number = ctx.props.get<ZelfaProperty::DrawerNumber>();
    if (const int32_t result = ctx.sendCommand(Command::OpenDrawer))
        return result;
    // The register drives two drawer outputs.
    if (number < 0 || number > 1)
        return ResultCodes::InvalidParameters;
    // The opening time, not a flag, marks the drawer open: drawerOpen compares it with now, so the
    // drawer reads closed again DrawerOpenSeconds later with no further call.
    peripherals(ctx).drawerOpenedAt = ctx.device.now();
    peripherals(ctx).drawerNumber = number;
    return ResultCodes::Ok;
}

// ---------------------------------------------------------------------------------------------------------
// IBM printer status

void answerIBMStatusBytes(OperationContext &ctx)
{
    // Mostly fixed bits; byte 6 carries the open document's operation count modulo 256 (300 lines
    // give 44) and byte 7 sets bit 3 while the drawer reads open.
    const int32_t bytes[8] = {
        static_cast<int32_t>(bit(true, 0)),                             // command complete
        static_cast<int32_t>(bit(true, 3) | bit(true, 6)),              // always 1, buffer empty
        static_cast<int32_t>(bit(true, 7)),                             // command complete
        0,
        static_cast<int32_t>(bit(true, 5)),                             // defaults to 1
        static_cast<int32_t>(model(ctx).receipt.operationCount() & 0xFF), // lines of the open document
        static_cast<int32_t>(bit(drawerOpen(ctx), 3) | bit(true, 5)),
        0,
    };
    auto &p = ctx.props;
    p.set<ZelfaProperty::IBMStatusByte1>(bytes[0]);
    p.set<ZelfaProperty::IBMStatusByte2>(bytes[1]);
    p.set<ZelfaProperty::IBMStatusByte3>(bytes[2]);
    p.set<ZelfaProperty::IBMStatusByte4>(bytes[3]);
    p.set<ZelfaProperty::IBMStatusByte5>(bytes[4]);
    p.set<ZelfaProperty::IBMStatusByte6>(bytes[5]);
    p.set<ZelfaProperty::IBMStatusByte7>(bytes[6]);
    p.set<ZelfaProperty::IBMStatusByte8>(bytes[7]);
}

int32_t getIBMStatus(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::IBMStatus))
        return result;
    DeviceModel &m = model(ctx);
    auto &p = ctx.props;
    const QDateTime now = ctx.device.now();
    setDateAndTime(ctx, now);
    const bool open = m.shift.isOpen();
    // With a shift open the reported session number is one less than the stored one; with it
    // closed the stored number goes out as is, e.g. stored 5 reports 4 while open and 5 when
    // closed.
    p.set<ZelfaProperty::SessionNumber>(open ? m.shift.number() - 1 : m.shift.number());
    p.set<ZelfaProperty::IBMDocumentNumber>(m.fiscal.lastDocumentNumber());
    // Operation registers 0 to 3 feed the four last-receipt properties in that order; a register
    // with no value answers 0.
    p.set<ZelfaProperty::IBMLastSaleReceiptNumber>(m.registers.operations(0).value_or(0));
    p.set<ZelfaProperty::IBMLastBuyReceiptNumber>(m.registers.operations(1).value_or(0));
    p.set<ZelfaProperty::IBMLastReturnSaleReceiptNumber>(m.registers.operations(2).value_or(0));
    p.set<ZelfaProperty::IBMLastReturnBuyReceiptNumber>(m.registers.operations(3).value_or(0));
    // A closed shift gives an invalid date and time, so every session field answers 0; the year
    // keeps only its last two digits (year % 100).
    const QDateTime opened = open ? m.shift.openedAt() : QDateTime();
    p.set<ZelfaProperty::IBMSessionDay>(opened.isValid() ? opened.date().day() : 0);
    p.set<ZelfaProperty::IBMSessionMonth>(opened.isValid() ? opened.date().month() : 0);
    p.set<ZelfaProperty::IBMSessionYear>(opened.isValid() ? opened.date().year() % 100 : 0);
    p.set<ZelfaProperty::IBMSessionHour>(opened.isValid() ? opened.time().hour() : 0);
    p.set<ZelfaProperty::IBMSessionMin>(opened.isValid() ? opened.time().minute() : 0);
    p.set<ZelfaProperty::IBMSessionSec>(opened.isValid() ? opened.time().second() : 0);
    p.set<ZelfaProperty::Summ1>(m.registers.drawer());
    answerIBMStatusBytes(ctx);
    const bool over24 = open && m.shift.isOver24Hours(now);
    // Bit 0 a serial number is set, 1 at least one registration exists, 2 fiscal storage is
    // present, 3 the shift is open, 4 the open shift has passed 24 hours; e.g. all present with an
    // open shift under 24 hours gives 0x0F.
    const uint32_t flags = bit(!m.fiscal.serial().isEmpty(), 0) | bit(!m.fiscal.registrations().empty(), 1)
                           | bit(hasFiscalStorage(ctx), 2) | bit(open, 3) | bit(over24, 4);
    p.set<ZelfaProperty::IBMFlags>(static_cast<int32_t>(flags));
    return ResultCodes::Ok;
}

int32_t getShortIBMStatus(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::IBMShortStatus))
        return result;
    answerIBMStatusBytes(ctx);
    const PrintBuffer &buffer = model(ctx).printBuffer;
    // The buffer counts as empty when every line in it has been printed, e.g. size 5 with 5
    // printed.
    const bool printBufferEmpty = buffer.size() == buffer.printedCount();
    // Bit 0: nothing waits in the print buffer.
    ctx.props.set<ZelfaProperty::IBMFlags>(static_cast<int32_t>(bit(printBufferEmpty, 0)));
    return ResultCodes::Ok;
}

// ---------------------------------------------------------------------------------------------------------
// Ping from the register's network

int32_t ping(OperationContext &ctx)
{
    // Trimmed and parsed with QUrl::fromUserInput, so a bare host name is accepted; an empty text
    // or one giving no host is refused, but only after the Ping command has been sent.
    const QString target = ctx.props.get<ZelfaProperty::URL>().trimmed();
    if (const int32_t result = ctx.sendCommand(Command::Ping))
        return result;
    const QUrl url = QUrl::fromUserInput(target);
    const QString host = url.host();
    if (target.isEmpty() || !url.isValid() || host.isEmpty())
        return ResultCodes::InvalidParameters;
    // The register answers from its own network: switched off, nothing comes back.
    if (model(ctx).tables.value(21, 1, 3).toLongLong() == 0) {
        // PingResult 1 with time 0 is the answer for no reply; a reply below answers 0 with a
        // nonzero time.
        ctx.props.set<ZelfaProperty::PingResult>(1);
        ctx.props.set<ZelfaProperty::PingTime>(0);
        return ResultCodes::Ok;
    }
    ctx.props.set<ZelfaProperty::PingResult>(0);
    // The reply time is drawn from the device's random source with the bounds 1 and 80, so
    // repeated pings answer different times.
    ctx.props.set<ZelfaProperty::PingTime>(static_cast<int32_t>(ctx.device.random().bounded(1, 80)));
    return ResultCodes::Ok;
}

// ---------------------------------------------------------------------------------------------------------
// SD card: files stored block by block in the register's database

void createSDCardSchema(QSqlDatabase &db)
{
    // Both statements use IF NOT EXISTS, so each SD operation calls this first and a fresh
    // database needs no separate setup; blocks are keyed by file type and block number.
    for (const QString &sql : {QStringLiteral("CREATE TABLE IF NOT EXISTS sd_card_files (file_type INTEGER PRIMARY KEY, "
                                              "blocks INTEGER NOT NULL, closed INTEGER NOT NULL)"),
                               QStringLiteral("CREATE TABLE IF NOT EXISTS sd_card_blocks (file_type INTEGER NOT NULL, "
                                              "block INTEGER NOT NULL, data BLOB NOT NULL, "
                                              "PRIMARY KEY (file_type, block))")}) {
        EmulatorDatabase::statement(db, sql).run();
    }
}

int32_t loadBlockOnSDCard(OperationContext &ctx)
{
    const int32_t fileType = ctx.props.get<ZelfaProperty::FileType>();
    const int32_t block = ctx.props.get<ZelfaProperty::BlockNumber>();
    const QString text = ctx.props.get<ZelfaProperty::BlockData>();
    // Blocks are bytes, one character each, at most 128 of them: the driver sends no other.
    if (text.size() > 128 || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0xFF; }))
        return ResultCodes::InvalidParameters;
    // The command goes out with the block's Latin-1 bytes only after the text check; the file type
    // is checked after sending.
    if (const int32_t result = ctx.sendCommand(Command::SDCardBlock, text.toLatin1()))
        return result;
    if (fileType != 0 && fileType != 1)
        return ResultCodes::InvalidParameters;

    QSqlDatabase db = ctx.device.database().connection();
    createSDCardSchema(db);
    // With no row for the file type, stored stays 0 and closed false, as for a file never written.
    SqlStatement &file = EmulatorDatabase::statement(db, QStringLiteral("SELECT blocks, closed FROM sd_card_files WHERE file_type = ?"));
    int stored = 0;
    bool closed = false;
    forEachRow(file.bind(0, fileType), [&](const SqlStatement &row) {
        stored = static_cast<int>(row.integer(0));
        closed = row.integer(1) != 0;
    });

    if (text.isEmpty()) {
        // The closing block ends a file that has blocks.
        if (stored == 0 || closed)
            return ResultCodes::WrongOperation;
        EmulatorDatabase::statement(db, QStringLiteral("UPDATE sd_card_files SET closed = 1 WHERE file_type = ?"))
            .bind(0, fileType)
            .run();
        return ResultCodes::Ok;
    }
    // Block 0 starts the file anew; any other must follow the last one written.
    if (block != 0 && (block != stored || closed))
        return ResultCodes::InvalidParameters;
    // Trace: blocks 0, 1, 2 leave blocks = 3; then block 3 appends, block 2 again is refused, and
    // block 0 drops all three rows and restarts with blocks = 1. After an empty closing block only
    // block 0 is accepted.
    if (block == 0)
        EmulatorDatabase::statement(db, QStringLiteral("DELETE FROM sd_card_blocks WHERE file_type = ?")).bind(0, fileType).run();
    EmulatorDatabase::statement(db, QStringLiteral("INSERT INTO sd_card_blocks (file_type, block, data) VALUES (?, ?, ?)"))
        .bind(0, fileType)
        .bind(1, block)
        .bindBlob(2, text.toLatin1())
        .run();
    // The upsert sets the count to block + 1 and clears closed, so block 0 written onto a closed
    // file turns it into an open one-block file.
    EmulatorDatabase::statement(db, QStringLiteral("INSERT INTO sd_card_files (file_type, blocks, closed) VALUES (?, ?, 0) "
                                                   "ON CONFLICT(file_type) DO UPDATE SET blocks = excluded.blocks, closed = 0"))
        .bind(0, fileType)
        .bind(1, block + 1)
        .run();
    return ResultCodes::Ok;
}

// ---------------------------------------------------------------------------------------------------------
// Loader and firmware

int32_t readLoaderVersion(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::LoaderVersion))
        return result;
    // The answer depends only on whether fiscal storage is present; it goes both to the property
    // and, as Latin-1 bytes, to the answer data.
    const QString version = hasFiscalStorage(ctx) ? QStringLiteral("2.4.1") : QStringLiteral("1.7.3");
    ctx.props.set<ZelfaProperty::LoaderVersion>(version);
    ctx.setAnswerData(version.toLatin1());
    return ResultCodes::Ok;
}

// Values of the UpdateFirmwareMethod property, also kept as FirmwareUpdateProgress's method.
enum UpdateMethod { Dfu = 0, Xmodem = 1 };

void setUpdateStatus(OperationContext &ctx);

int32_t updateFirmware(OperationContext &ctx)
{
    // Unlike the handlers above, every check here comes before the command, so a refused request
    // sends nothing; a running update refuses a second start with WrongOperation.
    const int32_t method = ctx.props.get<ZelfaProperty::UpdateFirmwareMethod>();
    if (method != Dfu && method != Xmodem)
        return ResultCodes::InvalidParameters;
    FirmwareUpdateProgress &update = model(ctx).firmwareUpdate;
    if (update.status() == FirmwareUpdateProgress::Status::Running)
        return ResultCodes::WrongOperation;
    // Judged by its size before anything reads it: a wrong choice never fills the memory.
    const QFileInfo file(ctx.props.get<ZelfaProperty::FileName>());
    if (!file.isFile() || !file.isReadable() || file.size() < DeviceLimits::FirmwareMinBytes
        || file.size() > DeviceLimits::FirmwareMaxBytes)
        return ResultCodes::InvalidParameters;
    if (const int32_t result = ctx.sendCommand(method == Dfu ? Command::EnterDFU : Command::RebootKKT))
        return result;
    // DFU needs the register's own USB; XMODEM runs on a serial line only.
    const int32_t port = linkPortNumber(ctx);
    // The update starts set to fail when the link port does not suit the method: DFU succeeds only
    // on ports 0 and 3, XMODEM only on port 2, so e.g. DFU on port 2 or XMODEM on port 0 ends as
    // Failed on the second poll.
    update.start(method, method == Dfu ? (port == 0 || port == 3) : port == 2);
    setUpdateStatus(ctx);
    return ResultCodes::Ok;
}

// Only a running update can be cancelled; an idle, finished or failed one answers WrongOperation.
int32_t cancelFirmwareUpdate(OperationContext &ctx)
{
    FirmwareUpdateProgress &update = model(ctx).firmwareUpdate;
    if (update.status() != FirmwareUpdateProgress::Status::Running)
        return ResultCodes::WrongOperation;
    update.cancel();
    setUpdateStatus(ctx);
    return ResultCodes::Ok;
}

// While running, step 0 is the device search, steps 1 to WriteSteps show step * 100 / WriteSteps
// percent (step 3 shows 30%), and step WriteSteps + 1 is the restart.
QString updateMessage(const FirmwareUpdateProgress &update)
{
    using S = FirmwareUpdateProgress::Status;
    switch (update.status()) {
    case S::Idle: return Texts::tr("Обновление не запускалось");
    case S::Completed: return Texts::tr("Прошивка обновлена");
    case S::Cancelled: return Texts::tr("Обновление прервано");
    case S::Failed:
        return update.method() == Dfu ? Texts::tr("Устройство DFU не найдено") : Texts::tr("Нет ответа по XMODEM");
    case S::Running: break;
    }
    if (update.step() == 0)
        return Texts::tr("Поиск устройства");
    if (update.step() <= FirmwareUpdateProgress::WriteSteps)
        return Texts::tr("Запись прошивки: %1%").arg(update.step() * 100 / FirmwareUpdateProgress::WriteSteps);
    return Texts::tr("Перезагрузка ККТ");
}

// Publishes the numeric status and its message together; used after driver calls and by
// pollFirmwareUpdate, which has no OperationContext.
void answerUpdateStatus(PropertyStore &props, const FirmwareUpdateProgress &update)
{
    props.set<ZelfaProperty::UpdateFirmwareStatus>(static_cast<int32_t>(update.status()));
    props.set<ZelfaProperty::UpdateFirmwareStatusMessage>(updateMessage(update));
}

void setUpdateStatus(OperationContext &ctx)
{
    answerUpdateStatus(ctx.props, model(ctx).firmwareUpdate);
}

} // namespace

namespace Emulator {

// Each blank-separated group must hold an even count of hex digits in either case: "0A ff 1B2C"
// gives 0x0A 0xFF 0x1B 0x2C, while "ABC" or "0G" gives nullopt.
std::optional<QByteArray> parseTransferBytes(const QString &text)
{
    const auto digit = [](QChar c) -> int {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        if (c >= u'A' && c <= u'F')
            return c.unicode() - u'A' + 10;
        if (c >= u'a' && c <= u'f')
            return c.unicode() - u'a' + 10;
        return -1;
    };
    QByteArray bytes;
    // Only the space character splits, and SkipEmptyParts lets repeated blanks pass; a tab falls
    // inside a group and is refused as a non-digit.
    const QStringList groups = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &group : groups) {
        if (group.size() % 2 != 0)
            return std::nullopt;
        for (qsizetype i = 0; i < group.size(); i += 2) {
            const int high = digit(group[i]);
            const int low = digit(group[i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            bytes.append(static_cast<char>(high * 16 + low));
        }
    }
    // A text of blanks only yields no groups and is refused like an empty one.
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

bool drawerOpen(OperationContext &ctx)
{
    const QDateTime opened = peripherals(ctx).drawerOpenedAt;
    if (!opened.isValid())
        return false;
    const qint64 seconds = opened.secsTo(ctx.device.now());
    // Open only while 0 <= seconds < DrawerOpenSeconds: opened 9 seconds ago reads open, 12
    // seconds ago closed, and an opening time after now reads closed.
    return seconds >= 0 && seconds < PeripheralState::DrawerOpenSeconds;
}

int32_t linkPortNumber(OperationContext &ctx)
{
    const int32_t override = peripherals(ctx).linkPortOverride;
    // An override of 0 or more wins; otherwise connection type 0 gives port 0 and any other type
    // port 2.
    if (override >= 0)
        return override;
    return ctx.props.get<ZelfaProperty::ConnectionType>() == 0 ? 0 : 2;
}

void formatSDCard(OperationContext &ctx)
{
    QSqlDatabase db = ctx.device.database().connection();
    // The tables are created first so formatting a card never written does not fail; both are
    // emptied but kept.
    createSDCardSchema(db);
    EmulatorDatabase::statement(db, QStringLiteral("DELETE FROM sd_card_blocks")).run();
    EmulatorDatabase::statement(db, QStringLiteral("DELETE FROM sd_card_files")).run();
}

void pollFirmwareUpdate(EmulatedRegister &device)
{
    FirmwareUpdateProgress &update = device.model().firmwareUpdate;
    // The step is taken inside the model's operation call, and the status is answered afterwards
    // even when nothing runs, since advance leaves a stopped update as it is.
    device.model().operation([&update] {
        update.advance();
        return 0;
    });
    answerUpdateStatus(device.properties(), update);
}

} // namespace Emulator

void registerPeripheralOperations(OperationTable &table)
{
    // The screen open and close codes share setScreen through lambdas; every other code maps
    // straight to its handler.
    table.add(ZelfaOperation::OutputReceipt, outputReceipt);
    table.add(ZelfaOperation::OpenScreen, [](OperationContext &ctx) { return setScreen(ctx, true); });
    table.add(ZelfaOperation::CloseScreen, [](OperationContext &ctx) { return setScreen(ctx, false); });
    table.add(ZelfaOperation::OpenDrawer, openDrawer);
    table.add(ZelfaOperation::GetIBMStatus, getIBMStatus);
    table.add(ZelfaOperation::GetShortIBMStatus, getShortIBMStatus);
    table.add(ZelfaOperation::Ping, ping);
    table.add(ZelfaOperation::LoadBlockOnSDCard, loadBlockOnSDCard);
    table.add(ZelfaOperation::ReadLoaderVersion, readLoaderVersion);
    table.add(ZelfaOperation::UpdateFirmware, updateFirmware);
    table.add(ZelfaOperation::CancelFirmwareUpdate, cancelFirmwareUpdate);
}
