#include "fmuTestReceipt.h"

#include "core/receipts/TestReceiptLogic.h"
#include "driver/untDriver.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfmTestReceipt::TfmTestReceipt(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmTestReceipt"));
    setWindowTitle(tr("Тестовый чек"));
    auto *layout = new QVBoxLayout(this);
    auto *fields = new QFormLayout;
    seSaleCount = AddSpinBox(this, fields, "seSaleCount", tr("Количество продаж:"), 0, 1000000, 3);
    seLineCount = AddSpinBox(this, fields, "seLineCount", tr("Количество строк:"), 0, 1000000, 5);
    layout->addLayout(fields);
    btnTestReceipt = AddButton(this, layout, "btnTestReceipt", tr("Тестовый чек"));
    layout->addStretch();
    connect(btnTestReceipt, &QPushButton::clicked, this, &TfmTestReceipt::btnTestReceiptClick);
}

void TfmTestReceipt::btnTestReceiptClick()
{
    const int sales = seSaleCount->value();
    const int lines = seLineCount->value();
    runHandler([&](TDriver &d) {
        TBusyRetry retry;
        retry.pauseMs = FBusyPauseMs;
        retry.keepGoing = [] {
            QCoreApplication::processEvents();
            return true;
        };
        PrintTestReceipt(d, sales, lines, retry);
    });
}
