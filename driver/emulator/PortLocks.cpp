/*
 * Keeps one lock per port in a port_locks table of the register database, so register objects in
 * this process and in others do not drive the same port at once. A row stores the port, the owning
 * process as its pid plus a start stamp read from /proc, and the holder id of the register object;
 * both pid and stamp must match for a row to be this process's. Within the process, live holder
 * ids sit in a mutex-guarded set filled by the Holder constructor and emptied by its destructor,
 * which also deletes its rows if it took a port. A row counts as held only while its process runs
 * with the same stamp or, for this process, its holder id is still live; rows failing that are
 * overwritten by lock.
 */
#include "driver/emulator/PortLocks.h"

#include "driver/LogCategories.h"
#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/StoredRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

#include <mutex>
#include <optional>
#include <set>

using StoredRecord::ensure;

namespace {

// The holders alive in this process.
struct LiveHolders
{
    std::mutex mutex;
    std::set<qint64> ids;
    qint64 next = 1;
};

LiveHolders &liveHolders()
{
    // Built on first use and shared by every thread; ids start at 1 and only grow, so none is
    // handed out twice in one process.
    static LiveHolders all;
    return all;
}

// When the process started: the boot it runs in and its start time in clock ticks since that boot; empty
// when no such process runs.
QString processStart(qint64 pid)
{
    // The boot id is read once per process; joined with the start time it keeps a pid reused after
    // a reboot from matching an old row.
    static const QByteArray bootId = [] {
        QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }();
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A missing stat file, as for a process that has ended, gives an empty stamp, which isAlive
    // treats as not running.
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold blanks: the fields are counted after its closing one.
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    // Skips the ')' and the blank after it: for "1234 (my prog) S 1 ..." the fields start at the
    // state, so index 19 holds the start time.
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    constexpr int StartTimeField = 19; // field 22 of the line, the 20th after the name
    if (fields.size() <= StartTimeField)
        return {};
    return QString::fromLatin1(bootId + ':' + fields[StartTimeField]);
}

struct ProcessIdentity
{
    qint64 pid;
    QString start;
};

const ProcessIdentity &thisProcess()
{
    static const ProcessIdentity identity{QCoreApplication::applicationPid(),
                                          processStart(QCoreApplication::applicationPid())};
    return identity;
}

struct LockRow
{
    qint64 pid = 0;
    QString start;
    qint64 holder = 0;

    // A pid taken over by a later process has another start time and so does not match.
    bool isThisProcess() const { return pid == thisProcess().pid && start == thisProcess().start; }
    bool isHeldBy(qint64 id) const { return isThisProcess() && holder == id; }
    bool isAlive() const
    {
        // Another process's row lives while that pid runs with the stored stamp; this process's
        // row lives while its holder object exists, so a freed register object's row blocks
        // nobody.
        if (!isThisProcess())
            return !start.isEmpty() && processStart(pid) == start;
        LiveHolders &all = liveHolders();
        std::lock_guard guard(all.mutex);
        return all.ids.count(holder) != 0;
    }
};

LockRow rowOf(const QSqlQuery &query)
{
    return {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toLongLong()};
}

QSqlDatabase connection(OperationContext &ctx)
{
    return ctx.device.database().connection();
}

std::optional<LockRow> lockOf(OperationContext &ctx, const QString &port)
{
    QSqlQuery query(connection(ctx));
    // port is the primary key, so at most one row comes back.
    query.prepare(QStringLiteral("SELECT pid, process_start, holder FROM port_locks WHERE port = ?"));
    query.addBindValue(port);
    ensure(query.exec(), query);
    if (!query.next())
        return std::nullopt;
    return rowOf(query);
}

qint64 holderOf(OperationContext &ctx)
{
    return ctx.device.portHolder().id();
}

// Deletes the locks of one holder of this process.
void deleteLocksOf(const QSqlDatabase &db, qint64 holder)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM port_locks WHERE pid = ? AND process_start = ? AND holder = ?"));
    query.addBindValue(thisProcess().pid);
    query.addBindValue(thisProcess().start);
    query.addBindValue(holder);
    ensure(query.exec(), query);
}

} // namespace

namespace PortLocks {

Holder::Holder(EmulatorDatabase &database)
    : FDatabase(database)
{
    LiveHolders &all = liveHolders();
    std::lock_guard guard(all.mutex);
    // Taken from the shared counter under the mutex, so holders made on different threads never
    // share an id.
    FId = all.next++;
    all.ids.insert(FId);
}

Holder::~Holder()
{
    // Rows are deleted only if this holder ever locked a port; the exception is caught because a
    // destructor must not throw.
    if (FTookPort) {
        try {
            deleteLocksOf(FDatabase.connection(), FId);
        } catch (const std::exception &e) {
            // Other programs then find the port free once this one ends.
            qCWarning(lcStore, "Port locks of a freed register object stay: %s", e.what());
        }
    }
    LiveHolders &all = liveHolders();
    std::lock_guard guard(all.mutex);
    all.ids.erase(FId);
}

void createSchema(QSqlDatabase &db)
{
    QSqlQuery query(db);
    ensure(query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS port_locks (port TEXT PRIMARY KEY, pid INTEGER NOT NULL, "
                                     "process_start TEXT NOT NULL, holder INTEGER NOT NULL)")),
           query);
}

QString serialPort(int32_t comNumber)
{
    return QStringLiteral("COM%1").arg(comNumber);
}

QString currentPort(OperationContext &ctx)
{
    // Connection type 0 names the serial port, e.g. ComNumber 3 gives COM3; any other type uses
    // the ComputerName property as the port key.
    if (ctx.props.get<ZelfaProperty::ConnectionType>() == 0)
        return serialPort(ctx.props.get<ZelfaProperty::ComNumber>());
    return ctx.props.get<ZelfaProperty::ComputerName>();
}

int32_t lock(OperationContext &ctx)
{
    // One lock per port of the register, so a search probing other ports is not refused.
    const QString port = currentPort(ctx);
    if (heldByOther(ctx, port))
        return ResultCodes::PortBusy;
    QSqlQuery query(connection(ctx));
    // INSERT OR REPLACE takes over a row of a dead holder or one already ours, so locking twice is
    // harmless; tookPort then lets the holder's destructor clear its rows.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO port_locks (port, pid, process_start, holder) VALUES (?, ?, ?, ?)"));
    query.addBindValue(port);
    query.addBindValue(thisProcess().pid);
    query.addBindValue(thisProcess().start);
    query.addBindValue(holderOf(ctx));
    ensure(query.exec(), query);
    ctx.device.portHolder().tookPort();
    return ResultCodes::Ok;
}

void unlock(OperationContext &ctx)
{
    // Removes every port this holder locked in this process, not only the current one.
    deleteLocksOf(connection(ctx), holderOf(ctx));
}

bool heldByOther(OperationContext &ctx, const QString &port)
{
    const std::optional<LockRow> row = lockOf(ctx, port);
    return row && !row->isHeldBy(holderOf(ctx)) && row->isAlive();
}

bool release(OperationContext &ctx, const QString &port)
{
    // The row is read before the delete so the answer tells whether a live holder had the port;
    // the lock goes whoever held it.
    const std::optional<LockRow> row = lockOf(ctx, port);
    QSqlQuery query(connection(ctx));
    query.prepare(QStringLiteral("DELETE FROM port_locks WHERE port = ?"));
    query.addBindValue(port);
    ensure(query.exec(), query);
    return row && row->isAlive();
}

int releaseAll(OperationContext &ctx)
{
    QSqlQuery query(connection(ctx));
    ensure(query.exec(QStringLiteral("SELECT pid, process_start, holder FROM port_locks")), query);
    int held = 0;
    // Live locks are counted before every row, dead ones included, is deleted; the count is what
    // the call returns.
    while (query.next())
        held += rowOf(query).isAlive() ? 1 : 0;
    ensure(query.exec(QStringLiteral("DELETE FROM port_locks")), query);
    return held;
}

} // namespace PortLocks
