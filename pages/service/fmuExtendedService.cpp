#include "pages/service/fmuExtendedService.h"

#include "core/service/TableService.h"
#include "driver/untDriver.h"
#include "pages/service/ServicePageControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

QString bugWorkaroundHint()
{
    return QCoreApplication::translate("TfmExtendedService", "При возникновении плавающей ошибки \r\n"
                                                             "(48) \"ФН не отвечает\" на ФН с номерами 996044050x. \r\n"
                                                             "Для ФН 7х опция не нужна - достаточно обновить прошивку.\r\n"
                                                             "Требуется прошивка 15.06.22 \r\n"
                                                             "или новее и подписка на 3 квартал 2022 года");
}

} // namespace

TfmExtendedService::TfmExtendedService(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmExtendedService"));
    setWindowTitle(tr("Расширенное"));

    cbLogSettings = new QComboBox(this);
    cbLogSettings->setObjectName(QStringLiteral("cbLogSettings"));
    cbLogSettings->addItems({tr("0 - Выключено "), tr("1 - COM порт "), tr("2 - По сети "), tr("3 - На SD")});
    cbLogSettings->setCurrentIndex(0);
    edtFwVersion = new QLineEdit(this);
    edtFwVersion->setObjectName(QStringLiteral("edtFwVersion"));
    edtFwVersion->setReadOnly(true);
    edtOSUSupport = new QLineEdit(this);
    edtOSUSupport->setObjectName(QStringLiteral("edtOSUSupport"));
    edtOSUSupport->setReadOnly(true);

    struct ButtonRow
    {
        const char *name;
        QString caption;
        QString hint;
        std::function<void()> action;
        QWidget *beside = nullptr;
    };
    const QList<ButtonRow> rows = {
        {"btnDFU", tr("Перейти в режим DFU"), {}, [this] { sendCommand(ServiceCommands::EnterDFU()); }},
        {"btnFormatSD", tr("Отформатировать карту SD"), {}, [this] { sendCommand(ServiceCommands::FormatSDCard()); }},
        {"btnSetLastDocDate", tr("Установить дату последнего ФД"), tr("Требуется прошивка 23.04.21 и новее"),
         [this] { sendCommand(ServiceCommands::SetLastDocumentDate()); }},
        {"btnFNBugOn", tr("Включить обход бага ФН 996044050x"), bugWorkaroundHint(), [this] { setServiceValue(10, 14, 1); }},
        {"btnFNBugOff", tr("Выключить обход бага ФН"), {}, [this] { setServiceValue(10, 14, 0); }},
        {"btn100MbitOn", tr("Включить 100 Мбит"), tr("Требуется прошивка 04.10.22 и новее"),
         [this] { sendCommand(ServiceCommands::Ethernet100Mbit(true)); }},
        {"btn100MbitOff", tr("Выключить 100 Мбит"), {}, [this] { sendCommand(ServiceCommands::Ethernet100Mbit(false)); }},
        {"btnNarrowTape", tr("Включить узкую ленту"), {}, [this] { setServiceValue(10, 7, 1); }},
        {"btnWideTape", tr("Включить широкую ленту"), {}, [this] { setServiceValue(10, 7, 0); }},
        {"btnFNTimeout2", tr("Установить таймаут ФН 2 сек"), tr("Для быстрой работы аппарата без ФН"), [this] { setServiceValue(10, 10, 2); }},
        {"btnFNTimeout30", tr("Установить таймаут ФН 30 сек"), {}, [this] { setServiceValue(10, 10, 30); }},
        {"btnLogSettings", tr("Записать настроойку логирования"), {},
         [this] { setServiceValue(10, 15, cbLogSettings->currentIndex()); }, cbLogSettings},
        {"btnSensorLow", tr("Понизить чувств. датчика чековой ленты"), {}, [this] { setServiceValue(10, 11, 50); }},
        {"btnSensorDefault", tr("Вернуть значение чувств. датчика чеков. ленты"), {}, [this] { setServiceValue(10, 11, 130); }},
        {"btnFwVersion", tr("Запрос версии прошивки платы"), tr("Только для аппаратов с Устройством Модернизации"),
         [this] { readFirmwareVersion(); }, edtFwVersion},
        {"btnOSUSupport", tr("Поддержка ФН-ом ОСУ:"), {}, [this] { readOSUSupport(); }, edtOSUSupport},
        {"btnClassicForm", tr("Включить классическую форму печати"), {}, [this] { writePrintForm(ClassicPrintFormWrites()); }},
        {"btnCompactForm", tr("Включить компактную форму печати"), {}, [this] { writePrintForm(CompactPrintFormWrites()); }},
    };
    auto *layout = new QGridLayout(this);
    int row = 0;
    for (const ButtonRow &r : rows) {
        QPushButton *b = NewServiceButton(this, r.name, r.caption);
        if (!r.hint.isEmpty())
            b->setToolTip(r.hint);
        connect(b, &QPushButton::clicked, this, r.action);
        Buttons.append(b);
        layout->addWidget(b, row, 0);
        if (r.beside)
            layout->addWidget(r.beside, row, 1);
        ++row;
    }
    layout->setRowStretch(row, 1);
    layout->setColumnStretch(2, 1);
}

QPushButton *TfmExtendedService::button(const QString &name) const
{
    for (QPushButton *b : Buttons)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

void TfmExtendedService::sendCommand(const QByteArray &command)
{
    runHandler([&](TDriver &d) { Check(d.SendCommand(command)); });
}

void TfmExtendedService::setServiceValue(int32_t table, int32_t field, int32_t value)
{
    runHandler([&](TDriver &d) { SetServiceTableValue(d, {table, field, value}, ServiceAccessCode()); });
}

void TfmExtendedService::writePrintForm(const QList<TTableWrite> &writes)
{
    runHandler([&](TDriver &d) {
        for (const TTableWrite &write : writes)
            SetTableValue(d, write);
    });
}

void TfmExtendedService::readFirmwareVersion()
{
    edtFwVersion->clear();
    runHandler([&](TDriver &d) {
        Check(d.SendCommand(ServiceCommands::BoardFirmwareVersion()));
        edtFwVersion->setText(FirmwareVersionFromAnswer(d.get_TransferBytes()));
    });
}

void TfmExtendedService::readOSUSupport()
{
    edtOSUSupport->clear();
    runHandler([&](TDriver &d) {
        d.FNGetOSUSupportStatus();
        if (d.get_ResultCode() == 0)
            edtOSUSupport->setText(OSUSupportText(d.get_FNOSUSupportStatus()));
    });
}
