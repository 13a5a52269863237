#include "pages/fiscal_storage/fmuFNOFD.h"

#include "core/BinUtils.h"
#include "core/fiscal_storage/FNFormats.h"
#include "core/fiscal_storage/FNOFDReport.h"
#include "core/fiscal_storage/ServiceManager.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"
#include "shell/Guarded.h"
#include "shell/PrintPageWidgets.h"

#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct TButtonSpec
{
    const char *Name;
    const char *Caption;
    const char *Hint;
    void (TfmFNOFD::*Handler)();
    int Row;
    int Column;
};

const TButtonSpec Buttons[] = {
    {"btnFNGetInfoExchangeStatus", QT_TRANSLATE_NOOP("TfmFNOFD", "Получить статус инф. обмена"), "FNGetInfoExchangeStatus",
     &TfmFNOFD::btnFNGetInfoExchangeStatusClick, 0, 0},
    {"btnFNGetUnconfirmedDocCount", QT_TRANSLATE_NOOP("TfmFNOFD", "Запрос кол-ва неподтвержденных ФД"),
     "FNGetUnconfirmedDocCount", &TfmFNOFD::btnFNGetUnconfirmedDocCountClick, 0, 1},
    {"btnFNGetKMServerExchangeStatus", QT_TRANSLATE_NOOP("TfmFNOFD", "Получить сост. передачи уведомлений"),
     "FNGetKMServerExchangeStatus", &TfmFNOFD::btnFNGetKMServerExchangeStatusClick, 0, 2},
    {"btnSaveAs", QT_TRANSLATE_NOOP("TfmFNOFD", "Сохранить..."), nullptr, &TfmFNOFD::btnSaveAsClick, 1, 1},
    {"btnFNGetOFDTicketByDocNumber", QT_TRANSLATE_NOOP("TfmFNOFD", "Получить квитанцию ОФД по номеру ФД"),
     "FNGetOFDTicketByDocNumber", &TfmFNOFD::btnFNGetOFDTicketByDocNumberClick, 1, 2},
    {"btnFNGetInfoExchangeStatusEx", QT_TRANSLATE_NOOP("TfmFNOFD", "Получить статус инф. обмена (расш.)"), nullptr,
     &TfmFNOFD::btnFNGetInfoExchangeStatusExClick, 2, 0},
    {"btnPrint", QT_TRANSLATE_NOOP("TfmFNOFD", "Печать"), nullptr, &TfmFNOFD::btnPrintClick, 2, 1},
    {"btnFNPrintOperatorConfirm", QT_TRANSLATE_NOOP("TfmFNOFD", "Распечатать подтв. оператора по номеру ФД"),
     "FNPrintOperatorConfirm", &TfmFNOFD::btnFNPrintOperatorConfirmClick, 2, 2},
};

} // namespace

TfmFNOFD::TfmFNOFD(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNOFD"));
    setWindowTitle(tr("ОФД"));

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(13);
    Memo->setFont(font);

    auto *grid = new QGridLayout;
    for (const TButtonSpec &spec : Buttons) {
        auto *button = new QPushButton(tr(spec.Caption), this);
        button->setObjectName(QLatin1String(spec.Name));
        if (spec.Hint)
            button->setToolTip(QLatin1String(spec.Hint));
        connect(button, &QPushButton::clicked, this, spec.Handler);
        grid->addWidget(button, spec.Row, spec.Column);
    }
    edtDocumentNumber = new QLineEdit(QStringLiteral("0"), this);
    edtDocumentNumber->setObjectName(QStringLiteral("edtDocumentNumber"));
    edtDocumentNumber->setToolTip(QStringLiteral("DocumentNumber"));
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(tr("№ФД:"), this));
    numberRow->addWidget(edtDocumentNumber);
    grid->addLayout(numberRow, 1, 0);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo, 1);
    layout->addLayout(grid);
}

TMemoReport TfmFNOFD::StartReport()
{
    Memo->clear();
    return TMemoReport(FNMemoWidths, [memo = Memo](const QString &line) { memo->appendPlainText(line); });
}

void TfmFNOFD::AddRawLines(const QStringList &lines)
{
    for (const QString &line : lines)
        Memo->appendPlainText(line);
}

void TfmFNOFD::btnFNGetInfoExchangeStatusClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetInfoExchangeStatus());
        AddInfoExchangeStatus(report, ReadInfoExchangeStatus(d));
    });
}

void TfmFNOFD::btnFNGetUnconfirmedDocCountClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetUnconfirmedDocCount());
        report.AddLine(tr("Кол-во неподтвержденных документов"), QString::number(d.get_DocumentCount()));
    });
}

void TfmFNOFD::btnFNGetOFDTicketByDocNumberClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        d.put_DocumentNumber(StrToInt(edtDocumentNumber->text()));
        Check(d.FNGetOFDTicketByDocNumber());
        report.AddSeparator();
        report.AddRaw(tr("Квитанция"));
        report.AddSeparator();
        report.AddLine(tr("Дата и время"), DateTimeText(DriverDateTime(d)));
        // The sign comes as one character per byte.
        report.AddLine(tr("Фискальный признак ОФД"), StrToHex(d.get_FiscalSignOFD().toLatin1()));
        report.AddLine(tr("Номер ФД"), UnsignedText(d.get_DocumentNumber()));
    });
}

void TfmFNOFD::btnFNPrintOperatorConfirmClick()
{
    runHandler([&](TDriver &d) {
        d.put_DocumentNumber(StrToInt(edtDocumentNumber->text()));
        d.FNPrintOperatorConfirm();
    });
}

void TfmFNOFD::btnFNGetKMServerExchangeStatusClick()
{
    runHandler([&](TDriver &d) {
        Memo->clear();
        Check(d.FNGetKMServerExchangeStatus());
        AddRawLines(KMServerExchangeLines(ReadKMServerExchangeStatus(d)));
    });
}

void TfmFNOFD::btnFNGetInfoExchangeStatusExClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        QCoreApplication::processEvents();
        Memo->setUpdatesEnabled(false);
        struct UpdatesBack
        {
            QPlainTextEdit *memo;
            ~UpdatesBack() { memo->setUpdatesEnabled(true); }
        } updatesBack{Memo};
        Check(d.FNGetInfoExchangeStatus());
        AddInfoExchangeStatus(report, ReadInfoExchangeStatus(d));
        if (d.CapRavelle())
            return;
        AddOFDExchangeTables(report, d, ServiceQuery());
    });
}

void TfmFNOFD::btnPrintClick()
{
    runHandler([&](TDriver &d) {
        d.PrintText(Memo->toPlainText(), 5);
        Check(d.FinishDocument());
    });
}

void TfmFNOFD::btnSaveAsClick()
{
    runGuarded([this] { SaveMemoToFile(Memo, this); }, this);
}
