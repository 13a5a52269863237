#include "fmuTestEncoding.h"

#include "core/receipts/PrintTextLogic.h"
#include "driver/untDriver.h"
#include "shell/Guarded.h"

#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfmTestEncoding::TfmTestEncoding(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmTestEncoding"));
    setWindowTitle(tr("Кодировки"));

    memText = new QPlainTextEdit(this);
    memText->setObjectName(QStringLiteral("memText"));
    lblLineCount = new QLabel(QStringLiteral("0"), this);
    lblLineCount->setObjectName(QStringLiteral("lblLineCount"));
    auto *fields = new QFormLayout;
    seFontType = AddSpinBox(this, fields, "seFontType", tr("Шрифт:"), 1, 10, 1);
    seFontType->setToolTip(QStringLiteral("FontType"));

    auto *buttons = new QVBoxLayout;
    buttons->addLayout(fields);
    btnPrint = AddButton(this, buttons, "btnPrint", tr("Печать"), "PrintStringWithFont");
    btnStop = AddButton(this, buttons, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    btnLoad = AddButton(this, buttons, "btnLoad", tr("Загрузить"));
    btnSave = AddButton(this, buttons, "btnSave", tr("Сохранить"));
    btnCodePage = AddButton(this, buttons, "btnCodePage", tr("Кодовая страница"));
    btnDeviceCodePage = AddButton(this, buttons, "btnDeviceCodePage", tr("Кодовая страница ФР"));
    btnArmenianText = AddButton(this, buttons, "btnArmenianText", tr("Армянский текст"));
    btnFont = AddButton(this, buttons, "btnFont", tr("Шрифт (Font)"));
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(tr("Текст:"), this));
    left->addWidget(memText, 1);
    auto *countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(tr("Количество строк:"), this));
    countRow->addWidget(lblLineCount, 1);
    left->addLayout(countRow);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(btnPrint, &QPushButton::clicked, this, &TfmTestEncoding::btnPrintClick);
    connect(btnStop, &QPushButton::clicked, this, [this] { FStop = true; });
    connect(btnLoad, &QPushButton::clicked, this, [this] { runGuarded([this] { LoadMemoFromFile(memText, this); }, this); });
    connect(btnSave, &QPushButton::clicked, this, [this] { runGuarded([this] { SaveMemoToFile(memText, this); }, this); });
    connect(btnCodePage, &QPushButton::clicked, this, [this] { showLines(CodePageLines()); });
    connect(btnDeviceCodePage, &QPushButton::clicked, this, [this] { showLines(DeviceCodePageLines()); });
    connect(btnArmenianText, &QPushButton::clicked, this, [this] { showLines(ArmenianTextLines()); });
    connect(btnFont, &QPushButton::clicked, this, &TfmTestEncoding::btnFontClick);
    connect(memText, &QPlainTextEdit::textChanged, this,
            [this] { lblLineCount->setText(QString::number(MemoLines(memText).size())); });
}

void TfmTestEncoding::showLines(const QStringList &lines)
{
    memText->setPlainText(lines.join(QLatin1Char('\n')));
}

void TfmTestEncoding::btnFontClick()
{
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, memText->font(), this);
    if (accepted)
        memText->setFont(font);
}

void TfmTestEncoding::btnPrintClick()
{
    const QStringList lines = MemoLines(memText);
    const int font = seFontType->value();
    runHandler([&](TDriver &d) {
        TPageLoop loop(this, FStop, btnStop);
        d.put_FontType(font);
        applyPrintModes(d, {{PrintMode::ReceiptRibbon, true}, {PrintMode::JournalRibbon, true},
                            {PrintMode::SlipDocument, true}, {PrintMode::SlipCheck, false}});
        PrintMemoLines(d, lines, [&loop] { return loop.keepGoing(); });
    });
}

void TfmTestEncoding::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    if (value)
        btnStop->setEnabled(false);
}
