// Writes small register files with the emulated register of the release it is built against, for the tests that
// open files of earlier releases. It drives the register only through the control interface (GetIDOfName,
// PutProperty, Invoke), which every release has kept, so one source builds against each of them;
// make-fixtures.sh builds it against a commit and runs it.
//
//   generate <folder> <commit>      writes <folder>/<case>.sqlite and <case>.json for each case the release's
//                                    calls accept; a case some call of which was refused is left out and named
//   generate --probe <folder>       tries single calls on a scratch file and prints what the release answered
//
// Beside each file, the JSON holds what the release itself read back through its calls: the fiscal storage's
// document number, the shift's number and state, every cash and operation register it answers, the open
// receipt's subtotal and the archived documents. The calls of each case and their answers are listed too.

#include "driver/Currency.h"
#include "driver/Exceptions.h"
#include "driver/IZelfa50.h"
#include "driver/RNMUtils.h"
#include "driver/emulator/EmulatedRegister.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Every document and shift of every file is dated at this moment of the register's clock; the tests run the
// register on the same clock, so a shift is never past its 24 hours.
const QDateTime Clock = QDateTime(QDate(2026, 12, 10), QTime(10, 0), Qt::UTC);
constexpr quint32 Seed = 20261210;
constexpr const char *Inn = "7704211201";
constexpr const char *KktSerial = "0000000000012345";

// Builds an amount from whole units and kopecks on the Currency scale, a kopeck being Scale/100;
// with the 1/10000 scale the subtotal is read in, rub(55, 50) is 550000 + 5000 = 555000.
Currency rub(qint64 units, qint64 kopecks = 0)
{
    return Currency::fromScaled(units * Currency::Scale + kopecks * (Currency::Scale / 100));
}

// Wraps one emulated register and keeps the case's call log. Every property and operation is
// reached by name through GetIDOfName, PutProperty, GetProperty and Invoke only.
class Control
{
public:
    // The register writes to the given SQLite path and reads the fixed Clock and Seed, so runs
    // against the same release give the same documents.
    explicit Control(const QString &path)
    {
        EmulatorOptions options;
        options.databasePath = path;
        options.clock = [] { return Clock; };
        options.seed = Seed;
        FControl = EmulatedRegister::create(options);
    }

    // A name the release does not know makes GetIDOfName throw an Exception, which is answered as
    // false instead of passed on.
    bool knows(const char *name)
    {
        try {
            FControl->GetIDOfName(QString::fromLatin1(name));
            return true;
        } catch (const Exception &) {
            return false;
        }
    }
    void put(const char *name, const QVariant &value) { FControl->PutProperty(id(name), value); }
    // The value is wrapped as qint32 explicitly, so the variant carries a 32-bit integer whatever
    // integer type the caller used.
    void putInt(const char *name, qint32 value) { put(name, QVariant::fromValue<qint32>(value)); }
    void putMoney(const char *name, Currency value) { put(name, QVariant::fromValue(value)); }
    void putText(const char *name, const QString &value) { put(name, QVariant(value)); }
    void putBool(const char *name, bool value) { put(name, QVariant(value)); }
    // Reads are not listed in the call log. Like every accessor here, it resolves the name again
    // on each use.
    QVariant get(const char *name) { return FControl->GetProperty(id(name)); }
    qint32 getInt(const char *name) { return get(name).value<qint32>(); }
    Currency getMoney(const char *name) { return get(name).value<Currency>(); }

    // Runs the operation and notes its answer in the case's list of calls.
    // "<operation>: <result>", with the description of a refusal; a run of the same answer is one entry.
    int call(const char *name)
    {
        // The result is kept for lastResult even when it is 0, so probe can tell whether the last
        // listed call was taken.
        const int result = FControl->Invoke(id(name));
        FLastResult = result;
        QString entry = QStringLiteral("%1: %2").arg(QLatin1String(name)).arg(result);
        // The description is read right after the refused Invoke, while it still belongs to this
        // call.
        if (result != 0)
            entry += QLatin1Char(' ') + get("ResultCodeDescription").toString();
        // The comparison uses the entry without its count, so three Sale calls answering 0 become
        // the single entry "Sale: 0 (3 times)". A quiet call in between does not touch FLastCall
        // and does not break the run.
        if (entry == FLastCall) {
            ++FRepeats;
            FCalls.replace(FCalls.size() - 1, QStringLiteral("%1 (%2 times)").arg(entry).arg(FRepeats));
        } else {
            FLastCall = entry;
            FRepeats = 1;
            FCalls.append(entry);
        }
        return result;
    }
    // A call made only to read: not listed.
    int quietly(const char *name) { return FControl->Invoke(id(name)); }

    const QJsonArray &calls() const { return FCalls; }
    int lastResult() const { return FLastResult; }
    // Drops this object's reference to the register. writeCases and probe do this before opening
    // the file with SQLite themselves.
    void close() { FControl.reset(); }

private:
    // Throws Exception for a name the release lacks. In writeCases that ends the whole case as a
    // failure rather than a refusal.
    DispId id(const char *name) { return FControl->GetIDOfName(QString::fromLatin1(name)); }

    std::shared_ptr<EmulatedRegister> FControl;
    // The listed calls in order, each as "<operation>: <result>[ description][ (n times)]", copied
    // into the case's JSON.
    QJsonArray FCalls;
    // The last entry without its repeat count, used only to merge runs.
    QString FLastCall;
    int FRepeats = 0;
    int FLastResult = 0;
};

// Thrown when the release refuses a call a case needs: the case is not one this release could write.
struct Refused
{
    // Empty when the calls were all accepted but the state read back was not the one the case is
    // after; writeCases prints the two kinds differently.
    std::string call;
    int result;
    std::string description;
};

// The only path by which a case stops early. Any nonzero answer throws, and the rest of the case's
// calls are not made.
void require(Control &c, const char *name)
{
    if (const int result = c.call(name))
        throw Refused{name, result, c.get("ResultCodeDescription").toString().toStdString()};
}

// Registers the fiscal storage with the fixed INN and a registration number derived from it and
// the serial. This must come before OpenSession in every case and probe.
void registerStorage(Control &c)
{
    c.putText("INN", QString::fromLatin1(Inn));
    c.putText("KKTRegistrationNumber",
              GenerateRNM(QStringLiteral("1"), QString::fromLatin1(Inn), QString::fromLatin1(KktSerial)));
    c.putInt("TaxType", 1);
    c.putInt("WorkMode", 0);
    require(c, "FNBuildRegistrationReport");
}

// Leaves a registered storage with an open shift, the starting point of every case.
void openShift(Control &c)
{
    registerStorage(c);
    require(c, "OpenSession");
}

// Only sets properties and invokes nothing. Callers can change Tax1 or Department afterwards and
// then choose Sale, Storno or FNOperation. Tax1 is reset to 0 each time.
void item(Control &c, const QString &name, Currency price, double quantity = 1.0)
{
    c.putText("StringForPrinting", name);
    c.putMoney("Price", price);
    c.put("Quantity", QVariant(quantity));
    c.putInt("Department", 1);
    c.putInt("Tax1", 0);
}

void sale(Control &c, const QString &name, Currency price, double quantity = 1.0)
{
    item(c, name, price, quantity);
    require(c, "Sale");
}

// Summ2 and Summ3 are zeroed so no earlier value of those properties is paid with the receipt.
// Only cash (Summ1) and card (Summ4) are given.
void closeWith(Control &c, Currency cash, Currency card = Currency())
{
    c.putMoney("Summ1", cash);
    c.putMoney("Summ2", Currency());
    c.putMoney("Summ3", Currency());
    c.putMoney("Summ4", card);
    c.put("DiscountOnCheck", QVariant(0.0));
    require(c, "CloseCheck");
}

// Used for CashIncome, Discount, Charge and StornoCharge. The empty text keeps a line name left by
// item out of the amount's operation.
void amount(Control &c, const char *operation, Currency value)
{
    c.putMoney("Summ1", value);
    c.putText("StringForPrinting", QString());
    require(c, operation);
}

// Written as a decimal string of the scaled integer, for example "100000" for rub(10). The exact
// value then survives JSON readers that hold numbers as doubles, which lose whole units past 2^53.
QString scaledText(Currency value)
{
    return QString::number(static_cast<qlonglong>(value.scaled()));
}

// What the release reads back through its calls.
QJsonObject reading(Control &c)
{
    QJsonObject state;
    // Each part is read only if its query answers 0; a refused query leaves its keys out of the
    // JSON.
    if (c.quietly("FNGetStatus") == 0) {
        state.insert("documentNumber", c.getInt("DocumentNumber"));
        state.insert("lifeState", c.getInt("FNLifeState"));
    }
    if (c.quietly("FNGetCurrentSessionParams") == 0) {
        state.insert("sessionNumber", c.getInt("SessionNumber"));
        // The JSON keeps only whether FNSessionState is 1, not its raw value.
        state.insert("sessionOpen", c.getInt("FNSessionState") == 1);
    }
    if (c.quietly("GetECRStatus") == 0)
        state.insert("ecrMode", c.getInt("ECRMode"));
    if (c.quietly("CheckSubTotal") == 0)
        state.insert("subtotal", scaledText(c.getMoney("Summ1")));
    // Every register the release answers, 0 to the first number it does not know; those that hold more than 0
    // are listed by number.
    const auto registers = [&](const char *operation, const std::function<QJsonValue()> &value, bool money) {
        QJsonObject held;
        int number = 0;
        // Stops at the first refused number, so "answered" counts the leading numbers that
        // answered. If 0 to 5 answer and 6 is refused, it is 6; if all answer, it is 256.
        for (; number < 256; ++number) {
            c.putInt("RegisterNumber", number);
            if (c.quietly(operation) != 0)
                break;
            const QJsonValue v = value();
            // Cash values are compared as their scaled text against "0", and operation counts as
            // integers. A register holding 0 is counted in "answered" but not listed.
            if (money ? v.toString() != QLatin1String("0") : v.toInt() != 0)
                held.insert(QString::number(number), v);
        }
        return QJsonObject{{"answered", number}, {"held", held}};
    };
    const auto cash = [&] { return QJsonValue(scaledText(c.getMoney("ContentsOfCashRegister"))); };
    const auto count = [&] { return QJsonValue(c.getInt("ContentsOfOperationRegister")); };
    state.insert("cash", registers("GetCashReg", cash, true));
    state.insert("operations", registers("GetOperationReg", count, false));
    QJsonArray documents;
    // Without an FNGetStatus answer there is no documentNumber, toInt gives 0, and no documents
    // are looked up.
    const int last = state.value("documentNumber").toInt();
    for (int number = 1; number <= last; ++number) {
        c.putInt("DocumentNumber", number);
        // The answer is kept even when nonzero, so a number the release could not find shows as a
        // refused entry in the list.
        QJsonObject document{{"number", number}, {"result", c.quietly("FNFindDocument")}};
        if (document.value("result").toInt() == 0) {
            document.insert("type", c.getInt("DocumentType"));
            document.insert("fiscalSign", c.get("FiscalSignAsString").toString());
            document.insert("session", c.getInt("SessionNumber"));
            document.insert("amount", scaledText(c.getMoney("Summ1")));
        }
        documents.append(document);
    }
    state.insert("documents", documents);
    return state;
}

// The open receipt's subtotal as the release read it back, in 1/10000.
qint64 subtotalOf(const QJsonObject &state)
{
    // A missing subtotal reads as 0. A case whose check needs a negative subtotal or one that is
    // not whole kopecks therefore fails when CheckSubTotal was refused.
    return state.value("subtotal").toString().toLongLong();
}

struct Case
{
    const char *name;
    const char *what;
    // Runs the case's calls and throws Refused at the first required call the release refuses.
    std::function<void(Control &)> write;
    // Whether the state the case is after is what the release kept, where its calls could keep something else (a
    // quantity rounded, an amount in whole kopecks): judged from what it read back.
    std::function<bool(const QJsonObject &state)> reached = [](const QJsonObject &) { return true; };
};

// A tag's TLV as raw bytes in a Latin-1 string, as TLVData carries it.
QString tlv(int tag, const QByteArray &value)
{
    QByteArray bytes;
    // The tag and then the length go in as two bytes each, low byte first: tag 1005 becomes ED 03,
    // and a 200-byte value gets the length C8 00.
    bytes.append(char(tag & 0xFF)).append(char(tag >> 8));
    bytes.append(char(value.size() & 0xFF)).append(char(value.size() >> 8));
    // Latin-1 maps each byte 0 to 255 to the same code point, so the raw bytes reach TLVData
    // unchanged.
    return QString::fromLatin1(bytes + value);
}

// Sends a text tag to the document or to the receipt's last line: as raw TLV, or, where the release refuses that,
// typed with its value's bytes as hex (TagType 9), which some releases took without looking at the text. ASCII
// and control characters are the same bytes in code page 866.
void sendText(Control &c, bool toLine, int tag, const char *text)
{
    c.putText("TLVData", tlv(tag, QByteArray(text)));
    // Uses call, not require, so a refused raw TLV is only listed before the typed attempt. Both
    // attempts appear in the case's calls.
    if (c.call(toLine ? "FNSendTLVOperation" : "FNSendTLV") == 0)
        return;
    c.putInt("TagNumber", tag);
    c.putInt("TagType", 9);
    c.putText("TagValueBinHex", QString::fromLatin1(QByteArray(text).toHex()));
    require(c, toLine ? "FNSendTagOperation" : "FNSendTag");
}

const std::vector<Case> &cases()
{
    // Built once. writeCases writes the cases in this order, each to its own file named after the
    // case.
    static const std::vector<Case> all = {
        {"archive", "a registration, a shift closed with receipts and a cash-in, and the next shift open with a receipt",
         [](Control &c) {
             openShift(c);
             sale(c, QStringLiteral("Хлеб"), rub(10));
             closeWith(c, rub(10));
             sale(c, QStringLiteral("Молоко"), rub(55, 50));
             sale(c, QStringLiteral("Сыр"), rub(120), 0.5);
             // The second receipt is 55.50 + 120 × 0.5 = 115.50, paid 100.00 in cash and 15.50 by
             // card.
             closeWith(c, rub(100), rub(15, 50));
             amount(c, "CashIncome", rub(300));
             // Closes the first shift, so the archive holds two shifts and the second is left open
             // with one closed receipt.
             require(c, "PrintReportWithCleaning");
             require(c, "OpenSession");
             sale(c, QStringLiteral("Чай"), rub(75));
             closeWith(c, rub(100));
         }},
        {"subtotal-below-zero", "a receipt open after Sale 10, Discount 8 and Storno of the line",
         [](Control &c) {
             openShift(c);
             sale(c, QStringLiteral("Хлеб"), rub(10));
             amount(c, "Discount", rub(8));
             item(c, QStringLiteral("Хлеб"), rub(10));
             // Expected subtotal 10 − 8 − 10 = −8. The case counts as written only if the release
             // kept it below zero.
             require(c, "Storno");
         },
         [](const QJsonObject &state) { return subtotalOf(state) < 0; }},
        {"charge-storno-below-discount", "a receipt open after Sale 10, Charge 5, Discount 12 and Storno of the charge",
         [](Control &c) {
             openShift(c);
             sale(c, QStringLiteral("Хлеб"), rub(10));
             amount(c, "Charge", rub(5));
             amount(c, "Discount", rub(12));
             // Expected subtotal 10 + 5 − 12 − 5 = −2 once the charge is undone.
             amount(c, "StornoCharge", rub(5));
         },
         [](const QJsonObject &state) { return subtotalOf(state) < 0; }},
        {"long-composite", "a receipt open with composite tag 1223 built past 65 535 bytes (344 members of 204 bytes)",
         [](Control &c) {
             openShift(c);
             sale(c, QStringLiteral("Хлеб"), rub(10));
             c.putInt("TagNumber", 1223);
             require(c, "FNBeginSTLVTag");
             // Each member is a 4-byte tag header plus 200 characters, so 344 × 204 = 70 176
             // bytes. The letters cycle A to Z so members differ.
             for (int i = 0; i < 344; ++i) {
                 c.putInt("TagNumber", 1005);
                 c.putInt("TagType", 7);
                 c.putText("TagValueStr", QString(200, QLatin1Char('A' + i % 26)));
                 require(c, "FNAddTag");
             }
         }},
        {"control-characters", "a receipt open with a document tag and a line tag holding TAB, VT and ESC",
         [](Control &c) {
             openShift(c);
             sale(c, QStringLiteral("Хлеб"), rub(10));
             sendText(c, false, 1192, "A\tB\vC\x1b" "D");
             sendText(c, true, 1191, "E\x1b" "F\tG");
         }},
        {"composite-control-characters", "a receipt open with composite tag 1223 being built, a member holding ESC and TAB",
         [](Control &c) {
             openShift(c);
             sale(c, QStringLiteral("Хлеб"), rub(10));
             c.putInt("TagNumber", 1223);
             require(c, "FNBeginSTLVTag");
             // Typed text, or else the same bytes given as the value's hex, which some releases did not check.
             c.putInt("TagNumber", 1005);
             c.putInt("TagType", 7);
             c.putText("TagValueStr", QString::fromLatin1("A\x1b" "B\tC"));
             // A refused typed text is listed, and the same bytes are sent as hex through TagType
             // 9.
             if (c.call("FNAddTag") != 0) {
                 c.putInt("TagNumber", 1005);
                 c.putInt("TagType", 9);
                 c.putText("TagValueBinHex", QString::fromLatin1(QByteArray("A\x1b" "B\tC").toHex()));
                 require(c, "FNAddTag");
             }
         }},
        {"fractional-line-amount", "a receipt open with a line whose amount is 99.9999 (FNOperation with Summ1 given)",
         [](Control &c) {
             openShift(c);
             c.putInt("CheckType", 1);
             // 999999 on the 1/10000 scale is the 99.9999 of the description. It is not a whole
             // number of kopecks, 999999 % 100 being 99, which the check after this case reads.
             item(c, QStringLiteral("Хлеб"), Currency::fromScaled(999999));
             c.putBool("Summ1Enabled", true);
             c.putMoney("Summ1", Currency::fromScaled(999999));
             c.putInt("PaymentTypeSign", 4);
             c.putInt("PaymentItemSign", 1);
             require(c, "FNOperation");
         },
         [](const QJsonObject &state) { return subtotalOf(state) % 100 != 0; }},
        {"fractional-price", "a receipt open with a line of price 99.9999 sold by Sale",
         [](Control &c) {
             openShift(c);
             sale(c, QStringLiteral("Хлеб"), Currency::fromScaled(999999));
         }},
        {"fractional-discount", "a receipt open with Sale 10 and a discount of 0.0001",
         [](Control &c) {
             openShift(c);
             sale(c, QStringLiteral("Хлеб"), rub(10));
             // Expected subtotal 100000 − 1 = 99999, whose remainder modulo 100 is 99. A release
             // that kept only whole kopecks would leave 0 there.
             amount(c, "Discount", Currency::fromScaled(1));
         },
         [](const QJsonObject &state) { return subtotalOf(state) % 100 != 0; }},
        {"unprintable-line-name", "a receipt open with a line named with a TAB and a character outside code page 866",
         [](Control &c) {
             openShift(c);
             sale(c, QStringLiteral("Хлеб\tбелый \u20ac"), rub(10));
         }},
        {"fine-quantity", "a receipt open with a line of quantity 1.0000001 at 1 000 000 000, finer than the register keeps",
         [](Control &c) {
             // At rub(1000000000) the scaled subtotal for quantity 1 is 10 000 000 000 000. Only a
             // subtotal other than that shows the seventh decimal was kept.
             openShift(c);
             // At this price the seventh decimal shows in the amount: kept unrounded, it adds 100.
             sale(c, QStringLiteral("Хлеб"), rub(1000000000), 1.0000001);
         },
         [](const QJsonObject &state) { return subtotalOf(state) != 10000000000000LL; }},
        {"line-past-six-bytes", "a receipt open with a line of 9 999 999 at 1 000 000 000, past what a receipt carries",
         [](Control &c) {
             openShift(c);
             // The case counts as written only when the subtotal read back exceeds the fixed bound
             // in its check.
             sale(c, QStringLiteral("Хлеб"), rub(1000000000), 9999999.0);
         },
         [](const QJsonObject &state) { return subtotalOf(state) > 28147497671065500LL; }},
        {"byte-fields-past-one-byte", "a receipt open with a line of tax group 256",
         [](Control &c) {
             openShift(c);
             item(c, QStringLiteral("Хлеб"), rub(10));
             // Set after item, which would otherwise reset Tax1 to 0.
             c.putInt("Tax1", 256);
             require(c, "Sale");
         }},
    };
    return all;
}

bool writeJson(const QString &path, const QJsonObject &json)
{
    QFile file(path);
    // Truncate, so a JSON left by an earlier run with more keys is replaced whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(json).toJson(QJsonDocument::Indented));
    return file.flush();
}

// Some releases leave the -wal beside the file when their last connection closes (their own locks keep SQLite from
// seeing itself last). With the register closed, a plain connection folds it back and SQLite removes it at the
// close: the file then holds everything by itself. False when something still holds the file.
bool foldBack(const QString &path)
{
    sqlite3 *db = nullptr;
    // Opened without SQLITE_OPEN_CREATE, so a missing file fails here instead of creating an empty
    // database. The handle is still closed on failure.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    // Starts as busy, so a failed prepare or a step without a row reports false.
    int busy = 1;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA wal_checkpoint(TRUNCATE)", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        busy = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    // Both the close and the checkpoint must succeed for the file to count as folded back.
    return sqlite3_close(db) == SQLITE_OK && busy == 0;
}

void removeFile(const QString &path)
{
    // Also clears a rollback journal and WAL files a previous run left. QFile::remove simply
    // returns false for a missing file.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

int writeCases(const QString &folder, const QString &commit)
{
    QDir().mkpath(folder);
    int failures = 0;
    for (const Case &each : cases()) {
        const QString path = folder + QStringLiteral("/%1.sqlite").arg(QLatin1String(each.name));
        // Removed first, so the register starts from an empty database and not from a previous
        // run's file.
        removeFile(path);
        QJsonObject json{{"release", commit}, {"case", QLatin1String(each.name)}, {"what", QLatin1String(each.what)},
                         {"clock", Clock.toString(Qt::ISODate)}, {"seed", static_cast<qint64>(Seed)}};
        std::optional<Refused> refused;
        try {
            // The inner try keeps a Refused from escaping the outer one. A refusal still records
            // its calls, while an Exception from the register skips the case as a failure.
            Control control(path);
            try {
                each.write(control);
            } catch (const Refused &r) {
                refused = r;
            }
            json.insert("calls", control.calls());
            // The state is read only when every call was accepted. Reading makes quiet calls,
            // which are not listed, so "calls" is taken first.
            if (!refused) {
                const QJsonObject state = reading(control);
                json.insert("state", state);
                if (!each.reached(state))
                    refused = Refused{{}, 0, "the release kept another state than the case is after"};
            }
            // The register must be closed before foldBack, so the plain SQLite connection is the
            // last one on the file.
            control.close();
        } catch (const Exception &e) {
            // A register Exception counts toward the exit status. A refused case does not, since
            // it is only a case the release cannot write.
            std::fprintf(stderr, "%s: %s\n", each.name, e.message().toUtf8().constData());
            ++failures;
            removeFile(path);
            continue;
        }
        if (refused) {
            if (refused->call.empty())
                std::printf("%-30s not written: %s\n", each.name, refused->description.c_str());
            else
                std::printf("%-30s not written: %s answered %d (%s)\n", each.name, refused->call.c_str(),
                            refused->result, refused->description.c_str());
            // A refused case leaves neither the SQLite file nor a JSON.
            removeFile(path);
            continue;
        }
        const bool folded = foldBack(path);
        // Both WAL companions must be gone, since the tests are given only the .sqlite file and
        // must find everything in it.
        const bool whole = folded && !QFile::exists(path + QLatin1String("-wal"))
                           && !QFile::exists(path + QLatin1String("-shm"));
        if (!whole) {
            std::fprintf(stderr, "%s: the -wal or -shm stayed after the register closed\n", each.name);
            ++failures;
            continue;
        }
        // The JSON is written last, so a case has a JSON only when its SQLite file was folded back
        // whole.
        if (!writeJson(folder + QStringLiteral("/%1.json").arg(QLatin1String(each.name)), json))
            ++failures;
        std::printf("%-30s written\n", each.name);
    }
    // Exit status 1 when any case failed to be written for a reason other than a refusal.
    return failures == 0 ? 0 : 1;
}

// The stored receipt and fiscal storage records and the receipt's line rows, as the release wrote them.
void printStored(const QString &path)
{
    sqlite3 *db = nullptr;
    // Read-only, after the register is closed, so the rows are what the release left on disk.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        const char *sql = "SELECT part, json FROM device_state WHERE part IN ('receipt', 'fiscal') "
                          "UNION ALL SELECT 'row ' || position, json FROM receipt_items";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW) {
                QByteArray json(reinterpret_cast<const char *>(sqlite3_column_text(statement, 1)));
                // Texts longer than 400 bytes are cut to 400 followed by "...", so a long
                // composite tag does not flood the probe output.
                if (json.size() > 400)
                    json = json.left(400) + "...";
                std::printf("%-44s %s: %s\n", "", sqlite3_column_text(statement, 0), json.constData());
            }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

// Single calls on a fresh register with a receipt open, to see where this release drew its lines.
int probe(const QString &folder)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/probe.sqlite");
    struct Probe
    {
        const char *what;
        std::function<void(Control &)> call;
    };
    // The optional cut drops characters from the end after the header is built. For "ABCD" with
    // cut 2 the header still says 4 bytes, but only "AB" follows.
    const auto sendTlv = [](const char *operation, int tag, QByteArray value, int cut = 0) {
        return [=](Control &c) {
            QString data = tlv(tag, value);
            data.chop(cut);
            c.putText("TLVData", data);
            c.call(operation);
        };
    };
    // Each probe runs after the common setup of a registered storage, an open shift and a receipt
    // holding one sale of 10.
    const Probe probes[] = {
        {"FNSendTLV 1192 with TAB", sendTlv("FNSendTLV", 1192, "A\tB")},
        {"FNSendTLV 1192 with BEL", sendTlv("FNSendTLV", 1192, "A\aB")},
        {"FNSendTLV 1192 with NUL", sendTlv("FNSendTLV", 1192, QByteArray("A\0B", 3))},
        {"FNSendTLV 1192 with LF", sendTlv("FNSendTLV", 1192, "A\nB")},
        {"FNSendTLV 1192 with DEL", sendTlv("FNSendTLV", 1192, "A\x7f" "B")},
        {"FNSendTLV 1192 cut short", sendTlv("FNSendTLV", 1192, "ABCD", 2)},
        {"FNSendTLVOperation 1191 with ESC", sendTlv("FNSendTLVOperation", 1191, "A\x1b" "B")},
        {"FNSendTLVOperation 1191 cut short", sendTlv("FNSendTLVOperation", 1191, "ABCD", 2)},
        {"FNSendTag 1192 as hex with ESC", [](Control &c) {
             c.putInt("TagNumber", 1192);
             c.putInt("TagType", 9);
             c.putText("TagValueBinHex", QStringLiteral("411b42"));
             c.call("FNSendTag");
         }},
        {"FNSendTag 1059 holding a cut 1192 as hex", [](Control &c) {
             c.putInt("TagNumber", 1059);
             c.putInt("TagType", 9);
             c.putText("TagValueBinHex", QStringLiteral("a80410004142"));
             c.call("FNSendTag");
         }},
        {"FNSendTag 1192 typed with ESC", [](Control &c) {
             c.putInt("TagNumber", 1192);
             c.putInt("TagType", 7);
             c.putText("TagValueStr", QString::fromLatin1("A\x1b" "B"));
             c.call("FNSendTag");
         }},
        {"Sale named with TAB", [](Control &c) { item(c, QStringLiteral("A\tB"), rub(1)); c.call("Sale"); }},
        {"Sale of quantity -1", [](Control &c) { item(c, QStringLiteral("A"), rub(1), -1.0); c.call("Sale"); }},
        {"Sale of quantity 0.0000001", [](Control &c) {
             item(c, QStringLiteral("A"), rub(1), 0.0000001);
             c.call("Sale");
         }},
        {"Sale of price -1", [](Control &c) { item(c, QStringLiteral("A"), rub(-1)); c.call("Sale"); }},
        {"Sale of price 99.9999", [](Control &c) {
             item(c, QStringLiteral("A"), Currency::fromScaled(999999));
             c.call("Sale");
         }},
        {"Sale of price 0.01 x 0.333", [](Control &c) {
             item(c, QStringLiteral("A"), rub(0, 1), 0.333);
             c.call("Sale");
         }},
        {"FNOperation Summ1 99.9999", [](Control &c) {
             c.putInt("CheckType", 1);
             item(c, QStringLiteral("A"), Currency::fromScaled(999999));
             c.putBool("Summ1Enabled", true);
             c.putMoney("Summ1", Currency::fromScaled(999999));
             c.call("FNOperation");
             c.putBool("Summ1Enabled", false);
         }},
        {"FNOperation Summ1 7 for price 1", [](Control &c) {
             c.putInt("CheckType", 1);
             item(c, QStringLiteral("A"), rub(1));
             c.putBool("Summ1Enabled", true);
             c.putMoney("Summ1", rub(7));
             c.call("FNOperation");
             c.putBool("Summ1Enabled", false);
         }},
        {"Sale of quantity 1.0000001", [](Control &c) {
             item(c, QStringLiteral("A"), rub(1), 1.0000001);
             c.call("Sale");
         }},
        {"Sale of quantity 0.0005", [](Control &c) { item(c, QStringLiteral("A"), rub(1), 0.0005); c.call("Sale"); }},
        {"Storno 15 of a receipt of 10", [](Control &c) { item(c, QStringLiteral("A"), rub(15)); c.call("Storno"); }},
        {"Storno 15 in department 2 of 10 each in 1 and 2", [](Control &c) {
             item(c, QStringLiteral("A"), rub(10));
             c.putInt("Department", 2);
             c.call("Sale");
             item(c, QStringLiteral("A"), rub(15));
             c.putInt("Department", 2);
             c.call("Storno");
         }},
        {"Sale named outside code page 866", [](Control &c) {
             item(c, QStringLiteral("A\u20acB"), rub(1));
             c.call("Sale");
         }},
        {"Sale of tax group 256", [](Control &c) {
             item(c, QStringLiteral("A"), rub(1));
             c.putInt("Tax1", 256);
             c.call("Sale");
         }},
        {"Sale in department 17", [](Control &c) {
             item(c, QStringLiteral("A"), rub(1));
             c.putInt("Department", 17);
             c.call("Sale");
         }},
        {"Sale of price 20 000 000 000", [](Control &c) {
             item(c, QStringLiteral("A"), rub(20000000000LL));
             c.call("Sale");
         }},
        {"Sale of 9999999 at 1 000 000 000", [](Control &c) {
             item(c, QStringLiteral("A"), rub(1000000000LL), 9999999.0);
             c.call("Sale");
         }},
        {"FNOperation of payment signs 300", [](Control &c) {
             c.putInt("CheckType", 1);
             item(c, QStringLiteral("A"), rub(1));
             c.putInt("PaymentTypeSign", 300);
             c.putInt("PaymentItemSign", 300);
             c.call("FNOperation");
         }},
        {"FNOperation Summ1 -5", [](Control &c) {
             c.putInt("CheckType", 1);
             item(c, QStringLiteral("A"), rub(1));
             c.putBool("Summ1Enabled", true);
             c.putMoney("Summ1", rub(-5));
             c.call("FNOperation");
             c.putBool("Summ1Enabled", false);
         }},
        {"CloseCheck of 9999999 at 1 000 000 000", [](Control &c) {
             // The setup receipt is cancelled first, so the closed receipt holds only the large
             // line.
             c.call("CancelCheck");
             item(c, QStringLiteral("A"), rub(1000000000LL), 9999999.0);
             c.call("Sale");
             closeWith(c, Currency::fromScaled(7766269631452254720LL));
             c.putInt("RegisterNumber", 92);
             c.call("GetCashReg");
             std::printf("%-40s register 92 holds %s\n", "",
                         scaledText(c.getMoney("ContentsOfCashRegister")).toUtf8().constData());
         }},
        {"Discount 0.0001", [](Control &c) { c.putMoney("Summ1", Currency::fromScaled(1)); c.call("Discount"); }},
        {"Charge 0.0001", [](Control &c) { c.putMoney("Summ1", Currency::fromScaled(1)); c.call("Charge"); }},
    };
    for (const Probe &p : probes) {
        // Every probe gets a fresh file, so what one probe leaves cannot change the next one's
        // answer.
        removeFile(path);
        Control c(path);
        try {
            // If the release refuses the setup, the probe is reported and skipped, and its own
            // call is never made.
            openShift(c);
            sale(c, QStringLiteral("Хлеб"), rub(10));
        } catch (const Refused &r) {
            std::printf("%-40s setup refused: %s %d\n", p.what, r.call.c_str(), r.result);
            continue;
        }
        try {
            p.call(c);
        } catch (const Refused &r) {
            std::printf("%-40s %s refused: %d\n", p.what, r.call.c_str(), r.result);
        }
        // The log is never empty here, since the setup's calls are listed. The last entry is the
        // probe's final listed call, or that call's repeat count.
        const QString last = c.calls().last().toString();
        std::printf("%-40s %s\n", p.what, last.toUtf8().constData());
        // lastResult covers only listed calls, so the quiet CheckSubTotal that follows does not
        // change it.
        const bool taken = c.lastResult() == 0;
        if (taken && c.quietly("CheckSubTotal") == 0)
            std::printf("%-40s    subtotal now %s\n", "", scaledText(c.getMoney("Summ1")).toUtf8().constData());
        // Closed before printStored opens the file, so the stored rows are read once the register
        // has let go of it.
        c.close();
        if (taken)
            printStored(path);
    }
    // Only the file of the last probe is still there; each earlier one was removed at the start of
    // the next probe.
    removeFile(path);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QCoreApplication is built, so no display is needed wherever make-fixtures.sh runs
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Checked before the count test, since both forms take three arguments. Otherwise "--probe"
    // would be taken as a folder.
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--probe"))
        return probe(arguments.at(2));
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: generate <folder> <commit> | generate --probe <folder>\n");
        return 2;
    }
    return writeCases(arguments.at(1), arguments.at(2));
}
