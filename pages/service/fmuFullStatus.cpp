#include "pages/service/fmuFullStatus.h"

#include "core/service/FullStatusReport.h"
#include "driver/untDriver.h"
#include "pages/service/ServiceMemo.h"
#include "shell/Guarded.h"
#include "shell/PrintPageWidgets.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmFullStatus::TfmFullStatus(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFullStatus"));
    setWindowTitle(tr("Полное состояние"));

    Memo = NewReportMemo(this);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *buttons = new QVBoxLayout;
    btnFullEcrStatus = AddButton(this, buttons, "btnFullEcrStatus", tr("Получить"));
    btnInterrupt = AddButton(this, buttons, "btnInterrupt", tr("Прервать"));
    btnSaveToFile = AddButton(this, buttons, "btnSaveToFile", tr("Сохранить"));
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Memo, 1);
    layout->addLayout(buttons);

    connect(btnFullEcrStatus, &QPushButton::clicked, this, &TfmFullStatus::btnFullEcrStatusClick);
    connect(btnInterrupt, &QPushButton::clicked, this, [this] { FStopFlag = true; });
    connect(btnSaveToFile, &QPushButton::clicked, this, [this] { runGuarded([this] { SaveMemoToFile(Memo, this); }, this); });
}

void TfmFullStatus::btnFullEcrStatusClick()
{
    runHandler([this](TDriver &driver) {
        TPageLoop loop(this, FStopFlag, btnInterrupt);
        Memo->clear();
        TMemoReport report(FullStatusMemoWidths, AppendToMemo(Memo));
        if (TFullStatusReport(driver, report, {[&loop] { loop.keepGoing(); }, [this] { return FStopFlag; }}).Run())
            MoveMemoCaretToStart(Memo);
    });
}
