/*
 * Runs a page over a fiscal storage's documents: a list on the left that a TFNDocumentReader fills
 * in the background, a memo on the right for document text or hex TLV, and a grid of driver
 * commands below. To list documents, the page asks the driver for the last document number, lets
 * FQueryRange adjust the range, then starts the reader. The reader's ReadEvent signal updates the
 * progress label, and its Finished signal fills the list and selects the first row. Selecting a
 * row copies its number into the number edit, and each single-document command reads that edit
 * through DocumentNumber. While the reader runs, the other buttons are disabled and the list
 * button turns into a stop button.
 */
#include "pages/fiscal_storage/fmuFNData.h"

#include "core/FileUtils.h"
#include "core/fiscal_storage/FNDocumentList.h"
#include "driver/Exceptions.h"
#include "driver/InputText.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuSelectFNDocumentRange.h"
#include "toolkit/ControlParams.h"
#include "toolkit/Guarded.h"
#include "toolkit/PrintPageWidgets.h"
#include "toolkit/Prompts.h"

#include <QFont>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>

namespace {

// Driver result that ends the TLV read loop in btnReadFiscalDocumentTLVClick before the result
// would reach TDriver::Check.
constexpr int32_t ResultNoMoreData = 8;
// A TLV read ends at result 8; this bounds a driver that never says so.
constexpr int MaxTLVReads = 100000;

} // namespace

// FReader is parented to the page, but its signals are connected only in BuildControls.
TfmFNData::TfmFNData(QWidget *owner)
    : TPage(owner), FReader(new TFNDocumentReader(this))
{
    setObjectName(QStringLiteral("fmFNData"));
    setWindowTitle(tr("Данные"));
    BuildControlsOrDefer();
}

// Lays out a splitter with the document list on the left and the memo on the right, above a
// four-column command grid, then wires the reader's signals and the range query.
void TfmFNData::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Vertical);
    auto *splitter = new QSplitter(this);
    MarkTransparentContainer(splitter);
    page.addWidget(splitter, 1);

    auto *left = new QWidget(splitter);
    MarkTransparentContainer(left);
    TPageBuilder documents(left, TLayoutKind::Vertical);
    TPageBuilder documentsTop = documents.addLayout(TLayoutKind::Horizontal);
    documentsTop.addRow({.name = lblDocs, .value = tr("Документы ФН:"), .options = FieldOption::Stretch});
    documentsTop.addButtons({{btnUpdateDocuments, tr("Обновить список"), nullptr, [this] { btnUpdateDocumentsClick(); }}});
    lvDocuments = new QTreeWidget(left);
    lvDocuments->setObjectName(QStringLiteral("lvDocuments"));
    lvDocuments->setRootIsDecorated(false);
    lvDocuments->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDocuments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvDocuments->setHeaderLabels({tr("№"), tr("Дата"), tr("Тип"), tr("Сумма"), tr("ФП")});
    // Widths for the number, date, type and sum columns; the fifth column, ФП, sizes itself to its
    // contents instead.
    const int widths[] = {45, 115, 130, 70};
    for (int column = 0; column < 4; ++column)
        lvDocuments->setColumnWidth(column, widths[column]);
    lvDocuments->header()->setSectionResizeMode(4, QHeaderView::ResizeToContents);
    // UpdateDocumentsView blocks this signal while it refills the list, so only user selection and
    // the setCurrentItem call in FinishReadingDocuments reach lvDocumentsSelect.
    connect(lvDocuments, &QTreeWidget::itemSelectionChanged, this, [this] { runGuarded([this] { lvDocumentsSelect(); }, this); });
    documents.addWidget(lvDocuments);

    auto *right = new QWidget(splitter);
    MarkTransparentContainer(right);
    TPageBuilder data(right, TLayoutKind::Vertical);
    TPageBuilder dataTop = data.addLayout(TLayoutKind::Horizontal);
    dataTop.addRow({.kind = TFieldKind::Label, .value = tr("Данные TLV (HEX):"), .options = FieldOption::Stretch});
    dataTop.addButtons({{"btnSave", tr("Сохранить в файл..."), nullptr, [this] { btnSaveClick(); }}});
    data.addRow({.name = Memo});
    FControls.get(Memo)->setFont(FixedPitchFont(13));

    TPageBuilder commands = page.addLayout(TLayoutKind::Grid);
    commands.addButtons({
        {"btnFNSendTLV", tr("Передать данные TLV"), "FNSendTLV", [this] { btnFNSendTLVClick(); }},
        {"btnFNSendTLVOperation", tr("ПередатьTLV прив. к операции"), "FNSendTLVOperation",
         [this] { btnFNSendTLVOperationClick(); }},
    });
    // Column 1 holds the number edit that DocumentNumber reads, with the two TLV request buttons
    // below it.
    commands.moveToColumn(1);
    commands.addLayout(TLayoutKind::Horizontal)
        .addRow({.name = edtDocumentNumber, .caption = tr("№Док."), .value = QStringLiteral("0"),
                 .options = FieldOption::DigitsOnly});
    commands.addButtons({
        {"btnFNRequestFiscalDocumentTLV", tr("Запросить фиск. документ в TLV "), "FNRequestFiscalDocumentTLV",
         [this] { btnFNRequestFiscalDocumentTLVClick(); }},
        {"btnReadFiscalDocumentTLV", tr("Прочитать весь фиск. док. в TLV"), "FNRequestFiscalDocumentTLV",
         [this] { btnReadFiscalDocumentTLVClick(); }},
    });
    commands.moveToColumn(2);
    commands.addRow({.name = chbShowTag, .caption = tr("Показ. номера тегов"), .value = true});
    commands.addButtons({
        {"btnReadTLVDoc", tr("Прочитать фиск. документ"), "FNGetDocumentAsString", [this] { btnReadTLVDocClick(); }},
        {"btnPrintText", tr("Прочитать и распечатать ФД"), "FNPrintDocument", [this] { btnPrintTextClick(); }},
    });
    commands.moveToColumn(3);
    commands.addButtons({
        {"btnReadLastDocument", tr("Прочитать последний документ"), "FNGetStatus;\nFNGetDocumentAsString;",
         [this] { btnReadLastDocumentClick(); }},
        {"btnReadAndPrintLastDocument", tr("Распечатать последний документ"), "FNGetStatus;\nFNPrintDocument;",
         [this] { btnReadAndPrintLastDocumentClick(); }},
    });

    connect(FReader, &TFNDocumentReader::ReadEvent, this, [this](const QString &message) { runGuarded([&] { OnReadEvent(message); }, this); });
    connect(FReader, &TFNDocumentReader::Finished, this, [this] { runGuarded([this] { FinishReadingDocuments(); }, this); });
    // Always overwrites FQueryRange, so a query given to SetRangeQuery before this runs is
    // replaced by the range dialog.
    FQueryRange = [this](int32_t &first, int32_t &last) { return QuerySelectFNDocumentRange(first, last, this); };
}

TfmFNData::~TfmFNData()
{
    // The reader stops its worker and waits for it before the page's widgets go.
    delete FReader;
}

bool TfmFNData::InReadingState() const
{
    return FReader->Reading();
}

// Parses the number edit within the int32_t range; text that does not parse, or lies outside the
// range such as "3000000000", throws EConvertError, which stops the calling handler before its
// driver command runs.
int32_t TfmFNData::DocumentNumber() const
{
    const QString text = FControls.text(edtDocumentNumber);
    const std::optional<qint64> value = ReadInteger(text, INT32_MIN, INT32_MAX);
    if (!value)
        throw EConvertError(tr("'%1' is not a valid integer value").arg(text));
    return static_cast<int32_t>(*value);
}

// If a read is in progress, the click only asks the reader to stop. Otherwise the driver status
// supplies the last document number as the range's default end, and the range query may change
// both ends or cancel.
void TfmFNData::btnUpdateDocumentsClick()
{
    if (FReader->Reading()) {
        FReader->RequestStop();
        return;
    }
    // Set only when the status lambda ran to its end, so a failed FNGetStatus leaves the list and
    // the reader untouched.
    bool statusRead = false;
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNGetStatus());
        FLastDocumentNumber = d.get_DocumentNumber();
        statusRead = true;
    });
    if (!statusRead || !FQueryRange(FFirstDocumentNumber, FLastDocumentNumber))
        return;
    lvDocuments->clear();
    EnableButtons(false);
    // Negative ends are clamped to 0 before the unsigned conversion; for example, a range of
    // -5..12 starts the reader at 0..12.
    FReader->Start(static_cast<uint32_t>(std::max(FFirstDocumentNumber, 0)), static_cast<uint32_t>(std::max(FLastDocumentNumber, 0)));
    UpdateReadingState(QString());
    // Re-enabled after EnableButtons(false) so it stays usable as the stop button that
    // UpdateReadingState relabels.
    FControls.setEnabled(btnUpdateDocuments, true);
}

void TfmFNData::OnReadEvent(const QString &message)
{
    UpdateReadingState(message);
}

// While reading, the label shows the reader's message over the last document number, e.g. "Чтение
// 7/12" for message 7 and FLastDocumentNumber 12. Once the reader is idle, the label and the
// button go back to their listing captions.
void TfmFNData::UpdateReadingState(const QString &text)
{
    if (FReader->Reading()) {
        FControls.setText(btnUpdateDocuments, tr("Прервать"));
        FControls.setText(lblDocs, tr("Чтение ") + text + QStringLiteral("/") + QString::number(FLastDocumentNumber));
    } else {
        FControls.setText(btnUpdateDocuments, tr("Обновить список"));
        FControls.setText(lblDocs, tr("Документы ФН:"));
    }
}

// Runs on the reader's Finished signal. Selecting the first row at the end fires
// lvDocumentsSelect, which reads that document into the memo.
void TfmFNData::FinishReadingDocuments()
{
    UpdateReadingState(QString());
    UpdateDocumentsView();
    // Enabled before the first row's handler runs, so its own start and stop notices stay paired.
    EnableButtons(true);
    if (lvDocuments->topLevelItemCount() > 0)
        lvDocuments->setCurrentItem(lvDocuments->topLevelItem(0));
}

void TfmFNData::UpdateDocumentsView()
{
    // Without the blocker, each selection change during clear and refill could start a driver read
    // in lvDocumentsSelect.
    const QSignalBlocker blocker(lvDocuments);
    lvDocuments->clear();
    QList<QTreeWidgetItem *> rows;
    for (const TDocumentRec &rec : FReader->Documents()) {
        auto *row = new QTreeWidgetItem({QString::number(rec.DocNumber), DocumentDateText(rec), FNDocumentTypeToStr(rec),
                                         DocumentSumText(rec), rec.DocFS});
        // The number is kept as item data, so lvDocumentsSelect need not parse the displayed text.
        row->setData(0, Qt::UserRole, rec.DocNumber);
        rows << row;
    }
    lvDocuments->addTopLevelItems(rows);
}

void TfmFNData::lvDocumentsSelect()
{
    QTreeWidgetItem *row = lvDocuments->currentItem();
    if (!row || FReader->Reading())
        return;
    // The number must go into the edit first, because ReadTLVDoc takes it from there through
    // DocumentNumber.
    FControls.setText(edtDocumentNumber, QString::number(row->data(0, Qt::UserRole).toUInt()));
    runHandler([&](TDriver &d) { ReadTLVDoc(d); });
}

// The memo is cleared before the request, so if DocumentNumber throws, the memo stays empty
// instead of showing the previous document. Request type 0 and the tag-number box set the form of
// the text.
void TfmFNData::ReadTLVDoc(TDriver &d)
{
    FControls.setText(Memo, {});
    d.put_RequestDocumentType(0);
    d.put_ShowTagNumber(FControls.isChecked(chbShowTag));
    d.put_DocumentNumber(DocumentNumber());
    d.FNGetDocumentAsString();
    FControls.setText(Memo, d.get_StringForPrinting());
}

void TfmFNData::btnReadTLVDocClick()
{
    runHandler([&](TDriver &d) { ReadTLVDoc(d); });
}

// The status's document number is written to the edit so that the following ReadTLVDoc, which
// reads the edit, fetches the last document and the edit shows which one it was.
void TfmFNData::btnReadLastDocumentClick()
{
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNGetStatus());
        FControls.setText(edtDocumentNumber, QString::number(d.get_DocumentNumber()));
        ReadTLVDoc(d);
    });
}

// Sets the same request properties as ReadTLVDoc, but takes the number as an argument. The memo is
// filled only when FNPrintDocument returns 0; otherwise it keeps what the caller left, and both
// callers clear it first.
void TfmFNData::PrintDocument(TDriver &d, int32_t number)
{
    d.put_RequestDocumentType(0);
    d.put_ShowTagNumber(FControls.isChecked(chbShowTag));
    d.put_DocumentNumber(number);
    if (d.FNPrintDocument() == 0)
        FControls.setText(Memo, d.get_StringForPrinting());
}

void TfmFNData::btnPrintTextClick()
{
    FControls.setText(Memo, {});
    runHandler([&](TDriver &d) { PrintDocument(d, DocumentNumber()); });
}

// Unlike btnReadLastDocumentClick, this passes the last number straight to PrintDocument, so the
// number edit keeps its value.
void TfmFNData::btnReadAndPrintLastDocumentClick()
{
    FControls.setText(Memo, {});
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNGetStatus());
        PrintDocument(d, d.get_DocumentNumber());
    });
}

// Shows only the type and length of the requested document, each appended as its own memo line.
void TfmFNData::btnFNRequestFiscalDocumentTLVClick()
{
    FControls.setText(Memo, {});
    runHandler([&](TDriver &d) {
        d.put_DocumentNumber(DocumentNumber());
        TDriver::Check(d.FNRequestFiscalDocumentTLV());
        auto *memo = FControls.get(Memo);
        memo->appendPlainText(QStringLiteral("%1: %2").arg(tr("Тип документа")).arg(d.get_DocumentType()));
        memo->appendPlainText(QStringLiteral("%1: %2").arg(tr("Длина док-та")).arg(d.get_DataLength()));
    });
}

// Reads the document one TLV block per call, appending each block as hex plus a space and
// refreshing the memo after every block. The loop ends on result 8, on an empty block, or after
// MaxTLVReads calls; any other result goes through TDriver::Check first.
void TfmFNData::btnReadFiscalDocumentTLVClick()
{
    FControls.setText(Memo, {});
    runHandler([&](TDriver &d) {
        d.put_DocumentNumber(DocumentNumber());
        QString text;
        for (int reads = 0; reads < MaxTLVReads; ++reads) {
            const int32_t result = d.FNReadFiscalDocumentTLV();
            if (result == ResultNoMoreData)
                break;
            TDriver::Check(result);
            const QString data = d.get_TLVData();
            if (data.isEmpty())
                break;
            text += TLVDataToHex(data) + QStringLiteral(" ");
            FControls.setText(Memo, text);
        }
    });
}

// Expects hex text in the memo, which HexToTLVData converts into the TLV data property before
// FNSendTLV.
void TfmFNData::btnFNSendTLVClick()
{
    runHandler([&](TDriver &d) {
        d.put_TLVData(HexToTLVData(FControls.text(Memo)));
        TDriver::Check(d.FNSendTLV());
    });
}

// Same as btnFNSendTLVClick, but sends through FNSendTLVOperation.
void TfmFNData::btnFNSendTLVOperationClick()
{
    runHandler([&](TDriver &d) {
        d.put_TLVData(HexToTLVData(FControls.text(Memo)));
        TDriver::Check(d.FNSendTLVOperation());
    });
}

// The default name uses the raw edit text, e.g. "Doc15.hex" for 15; an empty name from the prompt
// saves nothing.
void TfmFNData::btnSaveClick()
{
    const QString fileName = PromptSaveFile(
        this, QStringLiteral("Doc") + FControls.text(edtDocumentNumber) + QStringLiteral(".hex"),
        tr("Hex files (*.hex)") + QStringLiteral(";;") + tr("Все файлы (*.*)"));
    if (fileName.isEmpty())
        return;
    SaveMemoLines(fileName, MemoLines(FControls.get(Memo)));
}
