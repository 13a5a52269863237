#include "pages/fiscal_storage/fmuFN.h"

#include "core/FileUtils.h"
#include "core/fiscal_storage/FNReports.h"
#include "core/untUtil.h"
#include "driver/untDriver.h"
#include "shell/Guarded.h"
#include "shell/PageQuestion.h"

#include <QFileDialog>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// One button of the three columns: its name, caption, hint and handler.
struct TButtonSpec
{
    const char *Name;
    const char *Caption;
    const char *Hint;
    void (TfmFN::*Handler)();
};

// What each column holds, top to bottom; a null name marks the column's edit row.
const TButtonSpec LeftColumn[] = {
    {"btnFNGetStatus", QT_TRANSLATE_NOOP("TfmFN", "Запрос статуса ФН"), "FNGetStatus", &TfmFN::btnFNGetStatusClick},
    {"btnFNGetSerial", QT_TRANSLATE_NOOP("TfmFN", "Запрос номера ФН"), "FNGetSerial", &TfmFN::btnFNGetSerialClick},
    {"btnFNGetExpirationTime", QT_TRANSLATE_NOOP("TfmFN", "Запрос срока действ. ФН"), "FNGetExpirationTime",
     &TfmFN::btnFNGetExpirationTimeClick},
    {"btnFNGetVersion", QT_TRANSLATE_NOOP("TfmFN", "Запрос версии ФН"), "FNGetVersion", &TfmFN::btnFNGetVersionClick},
    {"btnFNGetImplementation", QT_TRANSLATE_NOOP("TfmFN", "Запрос исполнения ФН"), "FNGetImplementation",
     &TfmFN::btnFNGetImplementationClick},
    {"btnFNGetDocumentSize", QT_TRANSLATE_NOOP("TfmFN", "Запрос размера док-та в ФН"), "FNGetDocumentSize",
     &TfmFN::btnFNGetDocumentSizeClick},
    {"btnFNGetOSUSupportStatus", QT_TRANSLATE_NOOP("TfmFN", "Запрос статуса поддержки ОСУ"), "FNGetOSUSupportStatus",
     &TfmFN::btnFNGetOSUSupportStatusClick},
    {"btnFNGetFreeMemoryResource", QT_TRANSLATE_NOOP("TfmFN", "Запр. ресурса своб. памяти ФН"),
     "FNGetFreeMemoryResource", &TfmFN::btnFNGetFreeMemoryResourceClick},
    {"btnFNCountersSync", QT_TRANSLATE_NOOP("TfmFN", "Синхр регистры со счетч. ФН"), "FNCountersSync",
     &TfmFN::btnFNCountersSyncClick},
};
const TButtonSpec MiddleColumn[] = {
    {"btnFNBeginOpenSessioin", QT_TRANSLATE_NOOP("TfmFN", "Начать откр. смены в ФН"), "FNBeginOpenSession",
     &TfmFN::btnFNBeginOpenSessionClick},
    {"btnFNOpenSession", QT_TRANSLATE_NOOP("TfmFN", "Открыть смену в ФН"), "FNOpenSession", &TfmFN::btnFNOpenSessionClick},
    {"btnFNBeginCloseSession", QT_TRANSLATE_NOOP("TfmFN", "Начать закр. смены в ФН"), "FNBeginCloseSession",
     &TfmFN::btnFNBeginCloseSessionClick},
    {"btnFNCloseSession", QT_TRANSLATE_NOOP("TfmFN", "Закрыть смену в ФН"), "FNCloseSession", &TfmFN::btnFNCloseSessionClick},
    {"btnBeginCalculationStateReport", QT_TRANSLATE_NOOP("TfmFN", "Начать отчет о сост. расчетов"),
     "FNBeginCalculationStateReport", &TfmFN::btnBeginCalculationStateReportClick},
    {"btnBuildCalculationStateReport", QT_TRANSLATE_NOOP("TfmFN", "Сформ. отчет о сост. расчетов"),
     "FNBuildCalculationStateReport", &TfmFN::btnBuildCalculationStateReportClick},
    {nullptr, nullptr, nullptr, nullptr},
    {"btnFNResetState", QT_TRANSLATE_NOOP("TfmFN", "Сбросить состояние ФН"), "FNResetState", &TfmFN::btnFNResetStateClick},
};
const TButtonSpec RightColumn[] = {
    {"btnFNCancelDocument", QT_TRANSLATE_NOOP("TfmFN", "Отменить документ в ФН"), "FNCancelDocument",
     &TfmFN::btnFNCancelDocumentClick},
    {"btnFNGetCurrentSessionParams", QT_TRANSLATE_NOOP("TfmFN", "Параметры текущей смены"), "FNGetCurrentSessionParams",
     &TfmFN::btnFNGetCurrentSessionParamsClick},
    {"btnFNBeginCloseFiscalMode", QT_TRANSLATE_NOOP("TfmFN", "Начать закр. фиск. режима"), "FNBeginCloseFiscalMode",
     &TfmFN::btnFNBeginCloseFiscalModeClick},
    {"btnFNCloseFiscalMode", QT_TRANSLATE_NOOP("TfmFN", "Закрыть фиск. режим"), "FNCloseFiscalMode",
     &TfmFN::btnFNCloseFiscalModeClick},
    {nullptr, nullptr, nullptr, nullptr},
    {"btnFNFindDocument", QT_TRANSLATE_NOOP("TfmFN", "Найти фиск. документ"), "FNFindDocument", &TfmFN::btnFNFindDocumentClick},
    {"btnFNReadFiscalBarcode", QT_TRANSLATE_NOOP("TfmFN", "Прочитать QR чека"), "FNReadFiscalBarcode",
     &TfmFN::btnFNReadFiscalBarcodeClick},
    {"btnFNUpdateOKPKeys", QT_TRANSLATE_NOOP("TfmFN", "Обновление ключей ОКП"),
     QT_TRANSLATE_NOOP("TfmFN", "Требуется прошивка 13.02.23 и новее"), &TfmFN::btnFNUpdateOKPKeysClick},
};

QLineEdit *numberEdit(QWidget *owner, const char *name, const char *hint)
{
    auto *edit = new QLineEdit(QStringLiteral("0"), owner);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(QLatin1String(hint));
    // The number boxes take digits and "." only, as typed; the text is converted when it is used.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edit));
    return edit;
}

} // namespace

TfmFN::TfmFN(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFN"));
    setWindowTitle(tr("Состояние ФН"));

    edtRequestType = numberEdit(this, "edtRequestType", "RequestType");
    edtDocumentNumber = numberEdit(this, "edtDocumentNumber", "DocumentNumber");
    const auto addColumn = [this](QGridLayout *grid, int column, const auto &specs, const QString &editLabel,
                                  QLineEdit *edit) {
        int row = 0;
        for (const TButtonSpec &spec : specs) {
            if (!spec.Name) {
                auto *line = new QFrame(this);
                line->setFrameShape(QFrame::HLine);
                grid->addWidget(line, row++, column);
                auto *editRow = new QHBoxLayout;
                editRow->addWidget(new QLabel(editLabel, this));
                editRow->addWidget(edit);
                grid->addLayout(editRow, row++, column);
                continue;
            }
            auto *button = new QPushButton(tr(spec.Caption), this);
            button->setObjectName(QLatin1String(spec.Name));
            // A driver name stands as it is; the one Russian hint is translated.
            button->setToolTip(tr(spec.Hint));
            button->setFixedSize(172, 25);
            connect(button, &QPushButton::clicked, this, spec.Handler);
            grid->addWidget(button, row++, column);
        }
        grid->setRowStretch(row, 1);
    };
    auto *buttons = new QGridLayout;
    addColumn(buttons, 0, LeftColumn, QString(), nullptr);
    addColumn(buttons, 1, MiddleColumn, tr("Код запроса:"), edtRequestType);
    addColumn(buttons, 2, RightColumn, tr("№ документа:"), edtDocumentNumber);
    buttons->setColumnStretch(3, 1);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);
    Memo->setFont(font);

    auto *btnSaveAs = new QPushButton(tr("Сохранить..."), this);
    btnSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
    connect(btnSaveAs, &QPushButton::clicked, this, &TfmFN::btnSaveAsClick);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnSaveAs);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Memo, 1);
    layout->addLayout(bottom);
}

TMemoReport TfmFN::Report()
{
    return TMemoReport(FNMemoWidths, [memo = Memo](const QString &line) {
        memo->appendPlainText(QString(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    });
}

TMemoReport TfmFN::StartReport()
{
    Memo->clear();
    return Report();
}

void TfmFN::RunCommand(int32_t (TDriver::*operation)())
{
    runHandler([&](TDriver &d) {
        Memo->clear();
        Check((d.*operation)());
    });
}

void TfmFN::btnFNGetStatusClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetStatus());
        AddFNStatusReport(report, ReadFNStatus(d));
    });
}

void TfmFN::btnFNGetSerialClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetSerial());
        report.AddLine(tr("Номер ФН"), d.get_SerialNumber());
    });
}

void TfmFN::btnFNGetExpirationTimeClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetExpirationTime());
        report.AddLine(tr("Срок действия ФН"), DateTimeText(QDateTime(d.get_Date().date(), QTime(0, 0))));
        report.AddLine(tr("Кол-во оставшихся отчетов о перерегистрации"), d.get_FreeRegistration());
        report.AddLine(tr("Выполнено отчетов о перерегистрации"), d.get_RegistrationNumber());
    });
}

void TfmFN::btnFNGetVersionClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetVersion());
        report.AddLine(tr("Версия ПО ФН"), d.get_FNSoftVersion());
        const int32_t type = d.get_FNSoftType();
        report.AddLine(tr("Тип ПО ФН"), HexByteText(static_cast<uint32_t>(type)) + QStringLiteral(", ") + FNVersionTypeToStr(type));
    });
}

void TfmFN::btnFNGetImplementationClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        d.FNGetImplementation();
        if (d.get_ResultCode() == 0)
            report.AddLine(tr("Исполнение ФН:"), d.get_FNImplementation());
    });
}

void TfmFN::btnFNGetDocumentSizeClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        d.FNGetDocumentSize();
        if (d.get_ResultCode() != 0)
            return;
        report.AddLine(tr("Размер текущего документа для ОФД, байт"), d.get_DocumentSize());
        report.AddLine(tr("Размер текущего уведомления о реализации маркированных товаров для ОИСМ, байт"),
                       d.get_NotificationSize());
    });
}

void TfmFN::btnFNGetOSUSupportStatusClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        d.FNGetOSUSupportStatus();
        if (d.get_ResultCode() == 0)
            report.AddLine(tr("Статус поддержки ОСУ:"), OSUSupportStatusToStr(d.get_FNOSUSupportStatus()));
    });
}

void TfmFN::btnFNGetFreeMemoryResourceClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        d.FNGetFreeMemoryResource();
        if (d.get_ResultCode() != 0)
            return;
        AddFreeMemoryReport(report, {d.get_FN5YearResource(), d.get_FN30DayResource(), d.get_FNMarkingFillPercentage()});
    });
}

void TfmFN::btnFNCountersSyncClick()
{
    // The result is shown by the status line only; the memo stays as it is.
    runHandler([](TDriver &d) { d.FNCountersSync(); });
}

void TfmFN::btnFNBeginOpenSessionClick()
{
    RunCommand(&TDriver::FNBeginOpenSession);
}

void TfmFN::btnFNOpenSessionClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.OpenSession());
        Check(d.GetShortECRStatus());
        report.AddRaw(tr("Состояние обновления ключей:"));
        report.AddRaw(UpdateKeysResultText(d.get_UpdateKeysResultCode(), d.get_UpdateKeysStatus()));
    });
}

void TfmFN::btnFNBeginCloseSessionClick()
{
    RunCommand(&TDriver::FNBeginCloseSession);
}

void TfmFN::btnFNCloseSessionClick()
{
    RunCommand(&TDriver::PrintReportWithCleaning);
}

void TfmFN::btnBeginCalculationStateReportClick()
{
    RunCommand(&TDriver::FNBeginCalculationStateReport);
}

void TfmFN::btnBuildCalculationStateReportClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNBuildCalculationStateReport());
        report.AddLine(tr("Номер ФД"), UnsignedText(d.get_DocumentNumber()));
        report.AddLine(tr("Фискальный признак"), UnsignedText(d.get_FiscalSign()));
        report.AddLine(tr("Кол-во неподтвержденных документов"), UnsignedText(d.get_DocumentCount()));
        report.AddLine(tr("Дата первого неподтвержденного документа"),
                       DateTimeText(JoinDateTime(d.get_Date().toDateTime(), d.get_Time().toDateTime())));
    });
}

void TfmFN::btnFNResetStateClick()
{
    runHandler([&](TDriver &d) {
        Memo->clear();
        d.put_RequestType(StrToInt(edtRequestType->text()));
        Check(d.FNResetState());
    });
}

void TfmFN::btnFNCancelDocumentClick()
{
    RunCommand(&TDriver::FNCancelDocument);
}

void TfmFN::btnFNGetCurrentSessionParamsClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNGetCurrentSessionParams());
        report.AddLine(tr("Номер смены"), d.get_SessionNumber());
        report.AddLine(tr("Состояние смены"), d.get_FNSessionState());
        report.AddLine(tr("Номер чека"), d.get_ReceiptNumber());
    });
}

void TfmFN::btnFNBeginCloseFiscalModeClick()
{
    RunCommand(&TDriver::FNBeginCloseFiscalMode);
}

void TfmFN::btnFNCloseFiscalModeClick()
{
    const bool confirmed = AskOkCancel(
        this, {tr("Закрытие фискального режима?"),
               tr("Вы уверены, что хотите произвести закрытие фискального режима?") + QStringLiteral("\r\n")
                   + tr("Данное действие необратимо."),
               false});
    if (!confirmed)
        return;
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        Check(d.FNCloseFiscalMode());
        report.AddLine(tr("Номер ФД"), UnsignedText(d.get_DocumentNumber()));
        report.AddLine(tr("Фискальный признак"), UnsignedText(d.get_FiscalSign()));
    });
}

void TfmFN::btnFNFindDocumentClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        d.put_DocumentNumber(StrToInt(edtDocumentNumber->text()));
        Check(d.FNFindDocument());
        AddFNDocumentReport(report, ReadFNDocument(d));
    });
}

void TfmFN::btnFNReadFiscalBarcodeClick()
{
    runHandler([&](TDriver &d) {
        Memo->clear();
        d.put_DocumentNumber(StrToInt(edtDocumentNumber->text()));
        Check(d.FNReadFiscalBarcode());
        Memo->setPlainText(d.get_BarCode());
    });
}

void TfmFN::btnFNUpdateOKPKeysClick()
{
    runHandler([&](TDriver &d) {
        TMemoReport report = StartReport();
        QByteArray answer;
        Check(d.SendCommand(OKPKeysUpdateCommandBytes(), answer));
        for (const QString &line : OKPKeysAnswerLines(answer))
            report.AddRaw(line);
    });
}

void TfmFN::btnSaveAsClick()
{
    runGuarded(
        [this] {
            QFileDialog dialog(this, tr("Сохранить..."));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix(QStringLiteral("txt"));
            dialog.setNameFilters({QStringLiteral("*.txt"), QStringLiteral("*.*")});
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return;
            SaveMemoLines(dialog.selectedFiles().constFirst(), Memo->toPlainText().split(QLatin1Char('\n')));
        },
        this);
}
