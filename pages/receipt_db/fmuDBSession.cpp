/*
 * Walks the documents of one shift in the register's receipt database, either printing each one or
 * listing its number, date, type and total in the memo. Both buttons go through WalkSession, which
 * sets the shift number and query fields and runs DBQueryDocumentsInSession. It then calls the
 * button's own next-document lambda until that returns non-zero, the stop flag is set or the cap
 * is reached. "Прервать" only sets FStopFlag, which is handed to the TPageLoop the walk consults
 * after each document. onEnd runs inside the same driver handler, and the "nothing found" prompt
 * follows once the handler is done.
 */
#include "pages/receipt_db/fmuDBSession.h"

#include "core/receipt_db/ReceiptDBListing.h"
#include "core/untUtil.h"
#include "driver/TDateTime.h"
#include "driver/untDriver.h"
#include "pages/receipt_db/ReceiptDBFields.h"
#include "toolkit/Guarded.h"
#include "toolkit/PrintPageWidgets.h"
#include "toolkit/Prompts.h"

#include <QPushButton>
#include <QPlainTextEdit>

namespace {

// The driver's answer when the shift has no further document.
constexpr int32_t NoMoreDocuments = -41;
// Far above the documents a shift can hold; a driver that never answers the end code cannot hang the page.
constexpr int MaxDocumentsInShift = 1000000;

} // namespace

TfmDBSession::TfmDBSession(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmDBSession"));
    setWindowTitle(tr("Контрольная лента"));
    BuildControlsOrDefer();
}

void TfmDBSession::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    TPageBuilder form = page.addLayout(TLayoutKind::Form);
    AddReceiptDBFields(form);
    // The shift field starts at 1; a button's third item lists the driver methods it calls, one
    // per line.
    form.addRow({.name = "edtSessionNumber", .caption = tr("Номер смены:"), .hint = "SessionNumber", .value = QStringLiteral("1")});
    TPageBuilder buttons = page.addLayout(TLayoutKind::Horizontal);
    buttons.addButtons({
        {"btnDBPrintKL", tr("Распечатать контрольную ленту"), "DBQueryDocumentsInSession;\nDBPrintNextDocument;",
         [this] { btnDBPrintKLClick(); }},
        {"btnStopPrintKL", tr("Прервать"), nullptr, [this] { FStopFlag = true; }},
        {"btn1", tr("Суммы чеков за смену"), "DBQueryDocumentsInSession;\nDBGetNextDocument;", [this] { btn1Click(); }},
    });
    buttons.addStretch();
    page.addRow(ReceiptDBMemoRow({}));
    StyleReceiptDBMemo(FControls);
}

void TfmDBSession::WalkSession(const std::function<int32_t(TDriver &d)> &next, const std::function<void(TDriver &d)> &onDocument,
                               const std::function<void(TDriver &d, int documents)> &onEnd)
{
    int documents = 0;
    bool queried = false;
    // documents and queried are captured by reference so the prompt after runHandler can read what
    // the walk counted.
    runHandler([&](TDriver &d) {
        // Closing the window stops the walk after the document being printed.
        TPageLoop loop(this, FStopFlag, FControls.get<QPushButton>("btnStopPrintKL"));
        d.put_SessionNumber(StrToInt(FControls.text("edtSessionNumber")));
        PutReceiptDBQuery(d, FControls);
        // A failed query ends the handler with queried still false, so no "nothing found" prompt
        // is shown for it.
        if (d.DBQueryDocumentsInSession() != 0)
            return;
        queried = true;
        int32_t result = 0;
        // Every non-zero code stops the loop: 0 is a document, NoMoreDocuments the normal end,
        // anything else an error. Example: a shift of three documents answers 0, 0, 0, -41, so
        // onDocument runs three times and documents ends at 3.
        do {
            result = next(d);
            if (result == 0) {
                ++documents;
                onDocument(d);
            }
        } while (result == 0 && loop.keepGoing() && documents < MaxDocumentsInShift);
        // Only the end code is cleared, so reaching the end is not left as a failed result; any
        // other code stays in the driver.
        if (result == NoMoreDocuments)
            d.ClearResult();
        onEnd(d, documents);
    });
    // Shown once the handler has let the driver go.
    if (queried && documents == 0)
        PromptInformation(nullptr, ApplicationTitle(), tr("Нет найденных документов"));
}

void TfmDBSession::btnDBPrintKLClick()
{
    WalkSession([](TDriver &d) { return d.DBPrintNextDocument(); },
                [](TDriver &d) {
                    // Two lines are fed after each printed document.
                    d.put_StringQuantity(2);
                    d.FeedDocument();
                },
                [](TDriver &d, int printed) {
                    // FinishDocument is sent only when at least one document was printed.
                    if (printed > 0)
                        d.FinishDocument();
                });
}

void TfmDBSession::btn1Click()
{
    // The memo is emptied first, so each run shows only this walk's documents.
    FControls.setText("Memo", {});
    auto *memo = FControls.get<QPlainTextEdit>("Memo");
    WalkSession([](TDriver &d) { return d.DBGetNextDocument(); },
                [memo](TDriver &d) {
                    // The date part of get_Date and the time part of get_Time are joined into one
                    // timestamp for the listing.
                    const TDBDocument document{d.get_SessionNumber(), d.get_DocumentNumber(),
                                               QDateTime(d.get_Date().date(), d.get_Time().time()), d.get_DBDocType(),
                                               d.get_Summ1()};
                    for (const QString &line : DBDocumentListing(document))
                        memo->appendPlainText(line);
                },
                [](TDriver &, int) {});
}
