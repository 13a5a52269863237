#include "pages/service/RegisterListPage.h"

#include "driver/untDriver.h"
#include "pages/service/ServiceMemo.h"
#include "pages/service/ServicePageControls.h"
#include "shell/PrintPageWidgets.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TRegisterListPage::TRegisterListPage(QWidget *owner)
    : TPage(owner)
{
    Memo = NewReportMemo(this);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnStop = NewServiceButton(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false);
    connect(btnStop, &QPushButton::clicked, this, [this] { FStopFlag = true; });
}

void TRegisterListPage::LayOut(const QList<QPushButton *> &buttons)
{
    auto *column = new QVBoxLayout;
    for (QPushButton *button : buttons)
        column->addWidget(button);
    column->addWidget(btnStop);
    column->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Memo, 1);
    layout->addLayout(column);
}

void TRegisterListPage::EnableButtons(bool value)
{
    TPage::EnableButtons(value);
    if (value)
        btnStop->setEnabled(false);
}

void TRegisterListPage::RunList(TRegisterList list)
{
    runHandler([&](TDriver &driver) {
        TPageLoop loop(this, FStopFlag, btnStop);
        Memo->clear();
        TMemoReport report(TMemoWidths{0, 0}, AppendToMemo(Memo));
        if (list(driver, report, {[&loop] { loop.keepGoing(); }, [this] { return FStopFlag; }}))
            MoveMemoCaretToStart(Memo);
    });
}
