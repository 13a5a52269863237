#include "pages/fiscal_storage/fmuFNData.h"

#include "core/fiscal_storage/FNDocumentList.h"
#include "driver/Exceptions.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuSelectFNDocumentRange.h"
#include "shell/ControlParams.h"
#include "shell/Guarded.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int32_t ResultNoMoreData = 8;
// A TLV read ends at result 8; this bounds a driver that never says so.
constexpr int MaxTLVReads = 100000;

QString ChooseFileWithDialog(QWidget *parent, const QString &proposedName)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QCoreApplication::translate("TfmFNData", "Hex files (*.hex)"),
                           QCoreApplication::translate("TfmFNData", "Все файлы (*.*)")});
    dialog.selectFile(proposedName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

TfmFNData::TfmFNData(QWidget *owner)
    : TPage(owner), FReader(new TFNDocumentReader(this))
{
    setObjectName(QStringLiteral("fmFNData"));
    setWindowTitle(tr("Данные"));

    auto *splitter = new QSplitter(this);
    MarkTransparentContainer(splitter);
    auto *left = new QWidget(splitter);
    MarkTransparentContainer(left);
    lblDocs = new QLabel(tr("Документы ФН:"), left);
    lblDocs->setObjectName(QStringLiteral("lblDocs"));
    btnUpdateDocuments = new QPushButton(tr("Обновить список"), left);
    btnUpdateDocuments->setObjectName(QStringLiteral("btnUpdateDocuments"));
    connect(btnUpdateDocuments, &QPushButton::clicked, this, [this] { runGuarded([this] { btnUpdateDocumentsClick(); }, this); });
    lvDocuments = new QTreeWidget(left);
    lvDocuments->setObjectName(QStringLiteral("lvDocuments"));
    lvDocuments->setRootIsDecorated(false);
    lvDocuments->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDocuments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvDocuments->setHeaderLabels({tr("№"), tr("Дата"), tr("Тип"), tr("Сумма"), tr("ФП")});
    const int widths[] = {45, 115, 130, 70};
    for (int column = 0; column < 4; ++column)
        lvDocuments->setColumnWidth(column, widths[column]);
    lvDocuments->header()->setSectionResizeMode(4, QHeaderView::ResizeToContents);
    connect(lvDocuments, &QTreeWidget::itemSelectionChanged, this, [this] { runGuarded([this] { lvDocumentsSelect(); }, this); });
    auto *leftLayout = new QVBoxLayout(left);
    auto *leftTop = new QHBoxLayout;
    leftTop->addWidget(lblDocs, 1);
    leftTop->addWidget(btnUpdateDocuments);
    leftLayout->addLayout(leftTop);
    leftLayout->addWidget(lvDocuments);

    auto *right = new QWidget(splitter);
    MarkTransparentContainer(right);
    Memo = new QPlainTextEdit(right);
    Memo->setObjectName(QStringLiteral("Memo"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setPixelSize(13);
    Memo->setFont(courier);
    auto *rightLayout = new QVBoxLayout(right);
    auto *rightTop = new QHBoxLayout;
    rightTop->addWidget(new QLabel(tr("Данные TLV (HEX):"), right), 1);
    auto *btnSave = new QPushButton(tr("Сохранить в файл..."), right);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    connect(btnSave, &QPushButton::clicked, this, [this] { runGuarded([this] { btnSaveClick(); }, this); });
    rightTop->addWidget(btnSave);
    rightLayout->addLayout(rightTop);
    rightLayout->addWidget(Memo);

    edtDocumentNumber = new QLineEdit(QStringLiteral("0"), this);
    edtDocumentNumber->setObjectName(QStringLiteral("edtDocumentNumber"));
    edtDocumentNumber->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtDocumentNumber));
    chbShowTag = new QCheckBox(tr("Показ. номера тегов"), this);
    chbShowTag->setObjectName(QStringLiteral("chbShowTag"));
    chbShowTag->setChecked(true);

    auto *bottom = new QGridLayout;
    bottom->addWidget(AddButton("btnFNSendTLV", tr("Передать данные TLV"), QStringLiteral("FNSendTLV"), &TfmFNData::btnFNSendTLVClick), 0, 0);
    bottom->addWidget(AddButton("btnFNSendTLVOperation", tr("ПередатьTLV прив. к операции"), QStringLiteral("FNSendTLVOperation"), &TfmFNData::btnFNSendTLVOperationClick), 1, 0);
    auto *number = new QHBoxLayout;
    number->addWidget(new QLabel(tr("№Док."), this));
    number->addWidget(edtDocumentNumber);
    bottom->addLayout(number, 0, 1);
    bottom->addWidget(AddButton("btnFNRequestFiscalDocumentTLV", tr("Запросить фиск. документ в TLV "), QStringLiteral("FNRequestFiscalDocumentTLV"), &TfmFNData::btnFNRequestFiscalDocumentTLVClick), 1, 1);
    bottom->addWidget(AddButton("btnReadFiscalDocumentTLV", tr("Прочитать весь фиск. док. в TLV"), QStringLiteral("FNRequestFiscalDocumentTLV"), &TfmFNData::btnReadFiscalDocumentTLVClick), 2, 1);
    bottom->addWidget(chbShowTag, 0, 2);
    bottom->addWidget(AddButton("btnReadTLVDoc", tr("Прочитать фиск. документ"), QStringLiteral("FNGetDocumentAsString"), &TfmFNData::btnReadTLVDocClick), 1, 2);
    bottom->addWidget(AddButton("btnPrintText", tr("Прочитать и распечатать ФД"), QStringLiteral("FNPrintDocument"), &TfmFNData::btnPrintTextClick), 2, 2);
    bottom->addWidget(AddButton("btnReadLastDocument", tr("Прочитать последний документ"), QStringLiteral("FNGetStatus;\nFNGetDocumentAsString;"), &TfmFNData::btnReadLastDocumentClick), 0, 3);
    bottom->addWidget(AddButton("btnReadAndPrintLastDocument", tr("Распечатать последний документ"), QStringLiteral("FNGetStatus;\nFNPrintDocument;"), &TfmFNData::btnReadAndPrintLastDocumentClick), 1, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);

    connect(FReader, &TFNDocumentReader::ReadEvent, this, [this](const QString &message) { runGuarded([&] { OnReadEvent(message); }, this); });
    connect(FReader, &TFNDocumentReader::Finished, this, [this] { runGuarded([this] { FinishReadingDocuments(); }, this); });
    FQueryRange = [this](int32_t &first, int32_t &last) { return QuerySelectFNDocumentRange(first, last, this); };
    FChooseFile = [this](const QString &proposedName) { return ChooseFileWithDialog(this, proposedName); };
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

QPushButton *TfmFNData::AddButton(const char *name, const QString &caption, const QString &hint, void (TfmFNData::*click)())
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    connect(button, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
    return button;
}

int32_t TfmFNData::DocumentNumber() const
{
    bool ok = false;
    const int32_t value = edtDocumentNumber->text().toInt(&ok);
    if (!ok)
        throw EConvertError(tr("'%1' is not a valid integer value").arg(edtDocumentNumber->text()));
    return value;
}

void TfmFNData::btnUpdateDocumentsClick()
{
    if (FReader->Reading()) {
        FReader->RequestStop();
        return;
    }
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
    FReader->Start(static_cast<uint32_t>(std::max(FFirstDocumentNumber, 0)), static_cast<uint32_t>(std::max(FLastDocumentNumber, 0)));
    UpdateReadingState(QString());
    btnUpdateDocuments->setEnabled(true);
}

void TfmFNData::OnReadEvent(const QString &message)
{
    UpdateReadingState(message);
}

void TfmFNData::UpdateReadingState(const QString &text)
{
    if (FReader->Reading()) {
        btnUpdateDocuments->setText(tr("Прервать"));
        lblDocs->setText(tr("Чтение ") + text + QStringLiteral("/") + QString::number(FLastDocumentNumber));
    } else {
        btnUpdateDocuments->setText(tr("Обновить список"));
        lblDocs->setText(tr("Документы ФН:"));
    }
}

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
    const QSignalBlocker blocker(lvDocuments);
    lvDocuments->clear();
    QList<QTreeWidgetItem *> rows;
    for (const TDocumentRec &rec : FReader->Documents()) {
        auto *row = new QTreeWidgetItem({QString::number(rec.DocNumber), DocumentDateText(rec), FNDocumentTypeToStr(rec),
                                         DocumentSumText(rec), rec.DocFS});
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
    edtDocumentNumber->setText(QString::number(row->data(0, Qt::UserRole).toUInt()));
    runHandler([&](TDriver &d) { ReadTLVDoc(d); });
}

void TfmFNData::ReadTLVDoc(TDriver &d)
{
    Memo->clear();
    d.put_RequestDocumentType(0);
    d.put_ShowTagNumber(chbShowTag->isChecked());
    d.put_DocumentNumber(DocumentNumber());
    d.FNGetDocumentAsString();
    Memo->setPlainText(d.get_StringForPrinting());
}

void TfmFNData::btnReadTLVDocClick()
{
    runHandler([&](TDriver &d) { ReadTLVDoc(d); });
}

void TfmFNData::btnReadLastDocumentClick()
{
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNGetStatus());
        edtDocumentNumber->setText(QString::number(d.get_DocumentNumber()));
        ReadTLVDoc(d);
    });
}

void TfmFNData::PrintDocument(TDriver &d, int32_t number)
{
    d.put_RequestDocumentType(0);
    d.put_ShowTagNumber(chbShowTag->isChecked());
    d.put_DocumentNumber(number);
    if (d.FNPrintDocument() == 0)
        Memo->setPlainText(d.get_StringForPrinting());
}

void TfmFNData::btnPrintTextClick()
{
    Memo->clear();
    runHandler([&](TDriver &d) { PrintDocument(d, DocumentNumber()); });
}

void TfmFNData::btnReadAndPrintLastDocumentClick()
{
    Memo->clear();
    runHandler([&](TDriver &d) {
        TDriver::Check(d.FNGetStatus());
        PrintDocument(d, d.get_DocumentNumber());
    });
}

void TfmFNData::btnFNRequestFiscalDocumentTLVClick()
{
    Memo->clear();
    runHandler([&](TDriver &d) {
        d.put_DocumentNumber(DocumentNumber());
        TDriver::Check(d.FNRequestFiscalDocumentTLV());
        Memo->appendPlainText(QStringLiteral("%1: %2").arg(tr("Тип документа")).arg(d.get_DocumentType()));
        Memo->appendPlainText(QStringLiteral("%1: %2").arg(tr("Длина док-та")).arg(d.get_DataLength()));
    });
}

void TfmFNData::btnReadFiscalDocumentTLVClick()
{
    Memo->clear();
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
            Memo->setPlainText(text);
        }
    });
}

void TfmFNData::btnFNSendTLVClick()
{
    runHandler([&](TDriver &d) {
        d.put_TLVData(HexToTLVData(Memo->toPlainText()));
        TDriver::Check(d.FNSendTLV());
    });
}

void TfmFNData::btnFNSendTLVOperationClick()
{
    runHandler([&](TDriver &d) {
        d.put_TLVData(HexToTLVData(Memo->toPlainText()));
        TDriver::Check(d.FNSendTLVOperation());
    });
}

void TfmFNData::btnSaveClick()
{
    const QString fileName = FChooseFile(QStringLiteral("Doc") + edtDocumentNumber->text() + QStringLiteral(".hex"));
    if (fileName.isEmpty())
        return;
    QSaveFile file(fileName);
    QByteArray bytes = Memo->toPlainText().toUtf8();
    bytes.replace("\n", "\r\n");
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Exception(tr("Не удалось записать файл %1").arg(fileName));
}
