#include "fmuPrintOperations.h"

#include "driver/untDriver.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfmPrintOperations::TfmPrintOperations(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintOperations"));
    setWindowTitle(tr("Операции"));

    auto *gbFeed = new QGroupBox(tr("Продвижение"), this);
    gbFeed->setObjectName(QStringLiteral("gbFeed"));
    auto *feedLayout = new QVBoxLayout(gbFeed);
    auto *feedFields = new QFormLayout;
    seStringQuantity = AddSpinBox(gbFeed, feedFields, "seStringQuantity", tr("Количество строк:"), 0, 255, 15);
    seStringQuantity->setToolTip(QStringLiteral("StringQuantity"));
    feedLayout->addLayout(feedFields);
    FModes = std::make_unique<TPrintModeBoxes>(gbFeed, feedLayout, QList<TPrintModeBoxes::Box>{
        {PrintMode::ReceiptRibbon, tr("Чековая лента"), true},
        {PrintMode::JournalRibbon, tr("Контрольная лента"), true},
        {PrintMode::SlipDocument, tr("Подкладной документ"), false},
    });
    btnFeedDocument = AddButton(gbFeed, feedLayout, "btnFeedDocument", tr("Продвинуть документ"), "FeedDocument");

    auto *gbTest = new QGroupBox(tr("Тестовый прогон"), this);
    gbTest->setObjectName(QStringLiteral("gbTest"));
    auto *testLayout = new QVBoxLayout(gbTest);
    auto *testFields = new QFormLayout;
    sePeriod = AddSpinBox(gbTest, testFields, "sePeriod", tr("Период прогона в минутах:"), 0, 99, 1);
    sePeriod->setToolTip(QStringLiteral("RunningPeriod"));
    testLayout->addLayout(testFields);
    btnTest = AddButton(gbTest, testLayout, "btnTest", tr("Начать"), "Test");
    btnInterruptTest = AddButton(gbTest, testLayout, "btnInterruptTest", tr("Прервать"), "InterruptTest");

    auto *gbOperations = new QGroupBox(tr("Операции"), this);
    gbOperations->setObjectName(QStringLiteral("gbOperations"));
    auto *opLayout = new QVBoxLayout(gbOperations);
    auto *opFields = new QFormLayout;
    cbCutType = new QComboBox(gbOperations);
    cbCutType->setObjectName(QStringLiteral("cbCutType"));
    cbCutType->setToolTip(QStringLiteral("CutType"));
    cbCutType->addItems({tr("полная"), tr("неполная")});
    opFields->addRow(tr("Тип отрезки:"), cbCutType);
    cbOperationType = new QComboBox(gbOperations);
    cbOperationType->setObjectName(QStringLiteral("cbOperationType"));
    cbOperationType->setToolTip(QStringLiteral("OperationType"));
    cbOperationType->addItems({tr("Печать"), tr("Очистка")});
    opFields->addRow(tr("Тип операции:"), cbOperationType);
    opLayout->addLayout(opFields);
    btnCutCheck = AddButton(gbOperations, opLayout, "btnCutCheck", tr("Отрезать чек"), "CutCheck");
    btnContinuePrint = AddButton(gbOperations, opLayout, "btnContinuePrint", tr("Продолжить печать"), "ContinuePrint");
    btnJournalOperation = AddButton(gbOperations, opLayout, "btnJournalOperation", tr("Операция с контрольной лентой"), "JournalOperation");

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(gbFeed);
    layout->addWidget(gbTest);
    layout->addWidget(gbOperations);

    connect(btnFeedDocument, &QPushButton::clicked, this, [this] {
        const QList<PrintModeValue> modes = FModes->values({PrintMode::ReceiptRibbon, PrintMode::JournalRibbon, PrintMode::SlipDocument});
        const int lines = seStringQuantity->value();
        runHandler([&](TDriver &d) {
            applyPrintModes(d, modes);
            d.put_StringQuantity(lines);
            d.FeedDocument();
        });
    });
    connect(btnTest, &QPushButton::clicked, this, [this] {
        const int period = sePeriod->value();
        runHandler([period](TDriver &d) {
            d.put_RunningPeriod(period);
            d.Test();
        });
    });
    connect(btnInterruptTest, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.InterruptTest(); }); });
    connect(btnCutCheck, &QPushButton::clicked, this, [this] {
        const bool partial = cbCutType->currentIndex() == 1;
        runHandler([partial](TDriver &d) {
            d.put_CutType(partial);
            d.CutCheck();
        });
    });
    connect(btnContinuePrint, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.ContinuePrint(); }); });
    connect(btnJournalOperation, &QPushButton::clicked, this, [this] {
        const int operation = cbOperationType->currentIndex();
        runHandler([operation](TDriver &d) {
            d.put_OperationType(operation);
            d.JournalOperation();
        });
    });
}
