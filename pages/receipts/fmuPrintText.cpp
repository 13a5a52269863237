#include "fmuPrintText.h"

#include "core/receipts/PrintTextLogic.h"
#include "driver/untDriver.h"
#include "shell/Guarded.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int MaxTextLength = 4096;

const QList<PrintMode> AllModes = {PrintMode::ReceiptRibbon, PrintMode::JournalRibbon, PrintMode::SlipDocument,
                                   PrintMode::CarryStrings,  PrintMode::DelayedPrint,  PrintMode::SlipCheck};

} // namespace

TfmPrintText::TfmPrintText(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintText"));
    setWindowTitle(tr("Текст"));

    auto *gbStrings = new QGroupBox(tr("Печать строк"), this);
    gbStrings->setObjectName(QStringLiteral("gbStrings"));
    auto *fields = new QFormLayout;
    edtStringForPrinting = new QLineEdit(tr("Строка для печати"), gbStrings);
    edtStringForPrinting->setObjectName(QStringLiteral("edtStringForPrinting"));
    edtStringForPrinting->setMaxLength(MaxTextLength);
    edtStringForPrinting->setToolTip(QStringLiteral("StringForPrinting"));
    fields->addRow(tr("Строка:"), edtStringForPrinting);
    seFontType = AddSpinBox(gbStrings, fields, "seFontType", tr("Шрифт:"), 1, 9, 1);
    seFontType->setToolTip(QStringLiteral("FontType"));
    auto *boxes = new QVBoxLayout;
    FModes = std::make_unique<TPrintModeBoxes>(gbStrings, boxes, QList<TPrintModeBoxes::Box>{
        {PrintMode::ReceiptRibbon, tr("Чековая лента"), true},
        {PrintMode::JournalRibbon, tr("Контрольная лента"), true},
        {PrintMode::SlipDocument, tr("ПД"), true},
        {PrintMode::CarryStrings, tr("Переносить строки"), false},
        {PrintMode::DelayedPrint, tr("Отложенная печать"), false},
        {PrintMode::SlipCheck, tr("Слип-чек"), false},
    });
    auto *stringButtons = new QVBoxLayout;
    btnPrintString = AddButton(gbStrings, stringButtons, "btnPrintString", tr("Печать строки"), "PrintString");
    btnPrintWideString = AddButton(gbStrings, stringButtons, "btnPrintWideString", tr("Жирная строка"), "PrintWideString");
    btnPrintStringWithFont = AddButton(gbStrings, stringButtons, "btnPrintStringWithFont", tr("Строка шрифтом"), "PrintStringWithFont");
    btnPrintStringWithWrap = AddButton(gbStrings, stringButtons, "btnPrintStringWithWrap", tr("Печать строки c переносом"), "PrintStringWithWrap");
    auto *stringsLayout = new QHBoxLayout(gbStrings);
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(boxes);
    stringsLayout->addLayout(left, 1);
    stringsLayout->addLayout(stringButtons);

    auto *gbText = new QGroupBox(tr("Печать текста"), this);
    gbText->setObjectName(QStringLiteral("gbText"));
    memText = new QPlainTextEdit(gbText);
    memText->setObjectName(QStringLiteral("memText"));
    memText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memText->setPlainText(tr("Я помню чудное мгновенье:\nПередо мной явилась ты,\nКак мимолетное виденье,\n"
                             "Как гений чистой красоты."));
    lblLineCount = new QLabel(gbText);
    lblLineCount->setObjectName(QStringLiteral("lblLineCount"));
    auto *textButtons = new QVBoxLayout;
    btnPrint = AddButton(gbText, textButtons, "btnPrint", tr("Печать"), "PrintStringWithFont");
    btnStop = AddButton(gbText, textButtons, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    btnOpenFile = AddButton(gbText, textButtons, "btnOpenFile", tr("Открыть файл"));
    btnSaveToFile = AddButton(gbText, textButtons, "btnSaveToFile", tr("Сохранить в файл"));
    textButtons->addStretch();
    auto *textLeft = new QVBoxLayout;
    textLeft->addWidget(new QLabel(tr("Текст:"), gbText));
    textLeft->addWidget(memText, 1);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("Количество строк:"), gbText));
    countRow->addWidget(lblLineCount, 1);
    textLeft->addLayout(countRow);
    auto *textLayout = new QHBoxLayout(gbText);
    textLayout->addLayout(textLeft, 1);
    textLayout->addLayout(textButtons);

    auto *gbNonfiscal = new QGroupBox(tr("Нефискальный документ"), this);
    gbNonfiscal->setObjectName(QStringLiteral("gbNonfiscal"));
    auto *nonfiscal = new QHBoxLayout(gbNonfiscal);
    btnOpenNonfiscalDocument = AddButton(gbNonfiscal, nonfiscal, "btnOpenNonfiscalDocument", tr("Открыть нефискальный документ"), "OpenNonfiscalDocument");
    btnCloseNonFiscalDocument = AddButton(gbNonfiscal, nonfiscal, "btnCloseNonFiscalDocument", tr("Закрыть нефискальный документ"), "CloseNonFiscalDocument");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbStrings);
    layout->addWidget(gbText, 1);
    layout->addWidget(gbNonfiscal);

    connect(btnPrintString, &QPushButton::clicked, this, [this] { printString(&TDriver::PrintString, true, false); });
    connect(btnPrintWideString, &QPushButton::clicked, this, [this] { printString(&TDriver::PrintWideString, false, false); });
    connect(btnPrintStringWithFont, &QPushButton::clicked, this, [this] { printString(&TDriver::PrintStringWithFont, false, true); });
    connect(btnPrintStringWithWrap, &QPushButton::clicked, this, [this] { printString(&TDriver::PrintStringWithWrap, true, false); });
    connect(btnPrint, &QPushButton::clicked, this, &TfmPrintText::btnPrintClick);
    connect(btnStop, &QPushButton::clicked, this, [this] { FStop = true; });
    connect(btnOpenFile, &QPushButton::clicked, this, [this] { runGuarded([this] { LoadMemoFromFile(memText, this); }, this); });
    connect(btnSaveToFile, &QPushButton::clicked, this, [this] { runGuarded([this] { SaveMemoToFile(memText, this); }, this); });
    connect(btnOpenNonfiscalDocument, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.OpenNonfiscalDocument(); }); });
    connect(btnCloseNonFiscalDocument, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.CloseNonFiscalDocument(); }); });
    connect(memText, &QPlainTextEdit::textChanged, this, &TfmPrintText::updateLineCount);
    updateLineCount();
}

void TfmPrintText::UpdatePage()
{
    updateLineCount();
}

void TfmPrintText::updateLineCount()
{
    lblLineCount->setText(QString::number(MemoLines(memText).size()));
}

QList<PrintModeValue> TfmPrintText::modes(bool withSlipCheck) const
{
    return FModes->values(withSlipCheck ? AllModes : AllModes.first(5));
}

void TfmPrintText::printString(int32_t (TDriver::*operation)(), bool withSlipCheck, bool withFont)
{
    const QList<PrintModeValue> values = modes(withSlipCheck);
    const QString text = edtStringForPrinting->text();
    const int font = seFontType->value();
    runHandler([&](TDriver &d) {
        applyPrintModes(d, values);
        d.put_StringForPrinting(text);
        if (withFont)
            d.put_FontType(font);
        (d.*operation)();
    });
}

void TfmPrintText::btnPrintClick()
{
    const QList<PrintModeValue> values = modes(false);
    const QStringList lines = MemoLines(memText);
    const int font = seFontType->value();
    runHandler([&](TDriver &d) {
        TPageLoop loop(this, FStop, btnStop);
        applyPrintModes(d, values);
        d.put_FontType(font);
        PrintMemoLines(d, lines, [&loop] { return loop.keepGoing(); });
    });
}

void TfmPrintText::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    if (value)
        btnStop->setEnabled(false);
}
