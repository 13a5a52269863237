/*
 * Implements the emulated register's settings dialog, with tabs for connection, passwords, model
 * profile and the paper tape. The constructor builds every tab inside one readStored call, each
 * tab filling its widgets from the register's properties or state. The widget pointers kept in
 * members are what apply later reads. Buttons on the model and tape tabs act on the register at
 * once: OFD receipts, new fiscal storage and factory reset. apply writes the connection and
 * password settings inside saveSettings and then tries the model change separately;
 * showEmulatorProperties calls apply only on acceptance.
 */
#include "fmuEmulatorProperties.h"

#include "driver/emulator/EmulatedRegister.h"
#include "driver/emulator/ModelProfile.h"
#include "toolkit/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Connection types as the driver numbers them; the others are not offered by the emulator.
const QList<QPair<int, const char *>> ConnectionTypes = {
    {0, QT_TRANSLATE_NOOP("TfmEmulatorProperties", "Локально (COM-порт)")},
    {1, QT_TRANSLATE_NOOP("TfmEmulatorProperties", "Через сервер ККТ")},
    {6, QT_TRANSLATE_NOOP("TfmEmulatorProperties", "TCP сокет")},
};

// Characters in the widest printed line of the profile's fonts.
int widestLineChars(const ModelProfile &profile)
{
    // Takes the largest printWidth / charWidth over the fonts using integer division: printWidth
    // 576 with charWidth 12 gives 48. Fonts with charWidth 0 are skipped, and no fonts at all
    // gives 0.
    int chars = 0;
    for (const FontMetrics &font : profile.fonts)
        if (font.charWidth > 0)
            chars = std::max(chars, font.printWidth / font.charWidth);
    return chars;
}

// Listed in index order: the BaudRate property holds the index into this list rather than the
// rate, so index 2 shows 9600.
const char *const BaudRates[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400", "460800", "921600"};

// The range is set before the value so that QSpinBox's default 0..99 range does not clip it; a
// stored value outside the range is clamped to the nearer end.
QSpinBox *spinBox(int minimum, int maximum, int value)
{
    auto *box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

} // namespace

TfmEmulatorProperties::TfmEmulatorProperties(EmulatedRegister &device, QWidget *parent)
    : QDialog(parent), FDevice(device)
{
    setObjectName(QStringLiteral("fmEmulatorProperties"));
    setWindowTitle(tr("Свойства эмулятора ККТ"));

    auto *tabs = new QTabWidget;
    // What the tabs show is read at once; the dialog holds no transaction while it waits for the user.
    FDevice.readStored([&] {
        tabs->addTab(createConnectionTab(), tr("Подключение"));
        tabs->addTab(createPasswordsTab(), tr("Пароли"));
        tabs->addTab(createModelTab(), tr("Модель"));
        // createTapeTab fills the tape through showTape, so the first tape view is read inside
        // this same readStored call.
        tabs->addTab(createTapeTab(), tr("Лента"));
    });

    // Ok only closes the dialog as accepted; nothing is written until apply runs.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

QWidget *TfmEmulatorProperties::createConnectionTab()
{
    const PropertyStore &props = FDevice.properties();
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);

    cbConnectionType = new QComboBox;
    cbConnectionType->setObjectName(QStringLiteral("cbConnectionType"));
    for (const auto &[value, text] : ConnectionTypes)
        cbConnectionType->addItem(tr(text), value);
    // findData returns -1 for a stored type the list does not offer, such as 2; std::max then
    // falls back to the first entry.
    cbConnectionType->setCurrentIndex(std::max(0, cbConnectionType->findData(props.get<ZelfaProperty::ConnectionType>())));
    form->addRow(tr("Тип подключения:"), cbConnectionType);

    // COM numbers are limited to 1..256; a stored value outside that range shows clamped.
    seComNumber = spinBox(1, 256, props.get<ZelfaProperty::ComNumber>());
    seComNumber->setObjectName(QStringLiteral("seComNumber"));
    form->addRow(tr("COM-порт:"), seComNumber);

    cbBaudRate = new QComboBox;
    cbBaudRate->setObjectName(QStringLiteral("cbBaudRate"));
    for (const char *rate : BaudRates)
        cbBaudRate->addItem(QString::fromLatin1(rate));
    // The stored value is an index clamped to the list: 12 shows the last rate, 921600, and -1 the
    // first. apply saves whatever index is then selected.
    cbBaudRate->setCurrentIndex(std::clamp(props.get<ZelfaProperty::BaudRate>(), 0, cbBaudRate->count() - 1));
    form->addRow(tr("Скорость:"), cbBaudRate);

    edtComputerName = new QLineEdit(props.get<ZelfaProperty::ComputerName>());
    edtComputerName->setObjectName(QStringLiteral("edtComputerName"));
    form->addRow(tr("Имя компьютера:"), edtComputerName);

    edtIPAddress = new QLineEdit(props.get<ZelfaProperty::IPAddress>());
    edtIPAddress->setObjectName(QStringLiteral("edtIPAddress"));
    edtIPAddress->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"(^((25[0-5]|2[0-4]\d|1?\d?\d)\.){3}(25[0-5]|2[0-4]\d|1?\d?\d)$)")), edtIPAddress));
    form->addRow(tr("IP адрес:"), edtIPAddress);

    // Port 1..65535; a stored 0 would show as 1.
    seTCPPort = spinBox(1, 65535, props.get<ZelfaProperty::TCPPort>());
    seTCPPort->setObjectName(QStringLiteral("seTCPPort"));
    form->addRow(tr("TCP порт:"), seTCPPort);

    // Timeout in milliseconds, 1..60000.
    seTimeout = spinBox(1, 60000, props.get<ZelfaProperty::Timeout>());
    seTimeout->setObjectName(QStringLiteral("seTimeout"));
    form->addRow(tr("Таймаут, мс:"), seTimeout);
    return page;
}

QWidget *TfmEmulatorProperties::createPasswordsTab()
{
    const PropertyStore &props = FDevice.properties();
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    // Passwords are numbers of up to eight digits, 0..99999999, which fit a QSpinBox's int range.
    sePassword = spinBox(0, 99999999, props.get<ZelfaProperty::Password>());
    sePassword->setObjectName(QStringLiteral("sePassword"));
    form->addRow(tr("Пароль оператора:"), sePassword);
    seSysAdminPassword = spinBox(0, 99999999, props.get<ZelfaProperty::SysAdminPassword>());
    seSysAdminPassword->setObjectName(QStringLiteral("seSysAdminPassword"));
    form->addRow(tr("Пароль администратора:"), seSysAdminPassword);
    return page;
}

QWidget *TfmEmulatorProperties::createModelTab()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    cbProfile = new QComboBox;
    cbProfile->setObjectName(QStringLiteral("cbProfile"));
    for (const ModelProfile *profile : ModelProfile::all())
        cbProfile->addItem(profile->title, profile->key);
    // As with the connection type, a profile key not in the list selects the first listed profile.
    cbProfile->setCurrentIndex(std::max(0, cbProfile->findData(FDevice.profile().key)));
    form->addRow(tr("Модель:"), cbProfile);
    chbLegacyDriverVersion = new QCheckBox(tr("Сообщать старую версию драйвера (4.13.0.593)"));
    chbLegacyDriverVersion->setObjectName(QStringLiteral("chbLegacyDriverVersion"));
    chbLegacyDriverVersion->setChecked(FDevice.reportsLegacyDriverVersion());
    form->addRow(chbLegacyDriverVersion);
    cbOSUSupport = new QComboBox;
    cbOSUSupport->setObjectName(QStringLiteral("cbOSUSupport"));
    cbOSUSupport->addItems({tr("Поддерживается"), tr("ФН не поддерживает ОСУ"), tr("Прошивка не знает запроса")});
    // The item order must match the OSUSupport enum values, since the index is cast to and from it
    // here and in apply.
    cbOSUSupport->setCurrentIndex(static_cast<int>(FDevice.osuSupport()));
    form->addRow(tr("Поддержка ОСУ:"), cbOSUSupport);
    auto *btnOfdAcknowledge = new QPushButton(tr("ОФД: подтвердить документы"));
    btnOfdAcknowledge->setObjectName(QStringLiteral("btnOfdAcknowledge"));
    btnOfdAcknowledge->setToolTip(tr("ОФД присылает квитанции на самые старые неотправленные документы"));
    // How many documents one click acknowledges, 1..100000, starting at 1.
    seOfdAcknowledgeCount = spinBox(1, 100000, 1);
    seOfdAcknowledgeCount->setObjectName(QStringLiteral("seOfdAcknowledgeCount"));
    connect(btnOfdAcknowledge, &QPushButton::clicked, this, &TfmEmulatorProperties::btnOfdAcknowledgeClick);
    auto *ofdRow = new QHBoxLayout;
    ofdRow->addWidget(seOfdAcknowledgeCount);
    ofdRow->addWidget(btnOfdAcknowledge);
    form->addRow(tr("Документов:"), ofdRow);
    auto *btnReplaceFN = new QPushButton(tr("Установить новый ФН"));
    btnReplaceFN->setObjectName(QStringLiteral("btnReplaceFN"));
    btnReplaceFN->setToolTip(tr("Закрытый ФН снимается, его архив остается в базе эмулятора"));
    connect(btnReplaceFN, &QPushButton::clicked, this, &TfmEmulatorProperties::btnReplaceFNClick);
    form->addRow(tr("ФН:"), btnReplaceFN);
    return page;
}

void TfmEmulatorProperties::btnReplaceFNClick()
{
    try {
        // A serial comes back when the new storage was installed. An empty optional means it was
        // not installed, so the user is warned instead.
        if (const std::optional<QString> serial = FDevice.replaceFiscalStorage())
            PromptInformation(this, tr("ФН"), tr("Установлен новый ФН: %1").arg(*serial));
        else
            PromptWarning(this, tr("ФН"), tr("Новый ФН можно установить только после закрытия архива ФН."));
    } catch (const std::exception &e) {
        // Failures arrive as std::exception; their UTF-8 text is shown and the dialog stays open.
        PromptError(this, tr("Ошибка"), QString::fromUtf8(e.what()));
    }
    // The tape is refreshed in every outcome: success, refusal or error.
    showTape();
}

void TfmEmulatorProperties::btnOfdAcknowledgeClick()
{
    try {
        // The count shown is the one the register returns, not the one asked for.
        const int acknowledged = FDevice.acknowledgeOfdDocuments(seOfdAcknowledgeCount->value());
        PromptInformation(this, tr("ОФД"), tr("Получено квитанций: %1").arg(acknowledged));
    } catch (const std::exception &e) {
        PromptError(this, tr("Ошибка"), QString::fromUtf8(e.what()));
    }
}

QWidget *TfmEmulatorProperties::createTapeTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    memTape = new QPlainTextEdit;
    memTape->setObjectName(QStringLiteral("memTape"));
    memTape->setReadOnly(true);
    // No wrapping, so each printed line stays on one screen line.
    memTape->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The style hint lets a fixed-pitch font stand in when none carries this name, so the W-width
    // measured below fits every character.
    QFont tapeFont(QStringLiteral("Monospace"));
    tapeFont.setStyleHint(QFont::Monospace);
    memTape->setFont(tapeFont);
    // A whole printed line with its station and font marks ("КЛ [1] "), and a screenful of lines.
    const QFontMetrics metrics(tapeFont);
    // Pixels around the text: both frame edges, both document margins, a vertical scroll bar and 4
    // spare pixels.
    const int chrome = 2 * memTape->frameWidth() + 2 * qRound(memTape->document()->documentMargin())
                       + memTape->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // The width fits the widest printed line plus 7 characters for the marks, measured in W's; 48
    // characters gives the advance of 55 W's plus the chrome. The height fits 16 lines.
    memTape->setMinimumSize(metrics.horizontalAdvance(QString(widestLineChars(FDevice.profile()) + 7, QLatin1Char('W')))
                                + chrome,
                            metrics.lineSpacing() * 16 + chrome);
    layout->addWidget(memTape);
    auto *btnReset = new QPushButton(tr("Сбросить в заводское состояние"));
    btnReset->setObjectName(QStringLiteral("btnReset"));
    connect(btnReset, &QPushButton::clicked, this, &TfmEmulatorProperties::btnResetClick);
    layout->addWidget(btnReset);
    // memTape must already be assigned here, since showTape writes to it.
    showTape();
    return page;
}

void TfmEmulatorProperties::showTape()
{
    try {
        QStringList lines;
        // Each tape entry gives one display line, with its station and font marks.
        for (const TapeEntry &entry : FDevice.tapeEntries())
            lines << entry.display();
        memTape->setPlainText(lines.join(QLatin1Char('\n')));
        // The cursor moves to the end so the newest lines are in view.
        memTape->moveCursor(QTextCursor::End);
    } catch (const std::exception &e) {
        // If the tape cannot be read, the error text replaces the tape so no stale view remains.
        memTape->setPlainText(QString::fromUtf8(e.what()));
    }
}

void TfmEmulatorProperties::btnResetClick()
{
    TPrompt question;
    question.title = tr("Внимание!");
    // A damaged file is copied before it is reset.
    question.text = FDevice.damageNoted()
                        ? tr("Сбросить ККТ в заводское состояние? Файл эмулятора повреждён: его копия сохранится "
                             "рядом, а регистрация, смены, документы ФН, счетчики, таблицы и лента начнутся заново.")
                        : tr("Сбросить ККТ в заводское состояние? Регистрация, смены, документы ФН, "
                             "счетчики, таблицы и лента будут удалены.");
    // Ok/Cancel buttons, unlike the yes-or-no damaged-state question.
    question.okCancel = true;
    question.warning = true;
    // Cancel leaves the register untouched.
    if (!PromptQuestion(this, question))
        return;
    try {
        // resetToFactory returns a name only when a copy of a damaged file was kept; a plain reset
        // shows no message.
        if (const std::optional<QString> keptName = FDevice.resetToFactory())
            PromptInformation(this, windowTitle(),
                              tr("Копия повреждённого файла эмулятора сохранена под именем «%1».").arg(*keptName));
    } catch (const std::exception &e) {
        PromptError(this, tr("Ошибка"), QString::fromUtf8(e.what()));
    }
    // Refreshed even after an error, so the view matches the register.
    showTape();
}

void TfmEmulatorProperties::apply()
{
    // All settings are written inside one saveSettings call. put changes the live property and the
    // saved setting together, so the running register and the persisted settings agree.
    FDevice.saveSettings([this] {
        const auto put = [this](ZelfaProperty property, const QVariant &value) {
            FDevice.properties().setValue(property, value);
            FDevice.saveSetting(property, value);
        };
        // The connection type is saved as its ConnectionTypes value (0, 1 or 6), not the combo
        // index, whereas the baud rate is saved as its index.
        put(ZelfaProperty::ConnectionType, QVariant::fromValue(int32_t(cbConnectionType->currentData().toInt())));
        put(ZelfaProperty::ComNumber, QVariant::fromValue(int32_t(seComNumber->value())));
        put(ZelfaProperty::BaudRate, QVariant::fromValue(int32_t(cbBaudRate->currentIndex())));
        put(ZelfaProperty::ComputerName, QVariant::fromValue(edtComputerName->text()));
        put(ZelfaProperty::IPAddress, QVariant::fromValue(edtIPAddress->text()));
        put(ZelfaProperty::TCPPort, QVariant::fromValue(int32_t(seTCPPort->value())));
        put(ZelfaProperty::Timeout, QVariant::fromValue(int32_t(seTimeout->value())));
        put(ZelfaProperty::Password, QVariant::fromValue(int32_t(sePassword->value())));
        put(ZelfaProperty::SysAdminPassword, QVariant::fromValue(int32_t(seSysAdminPassword->value())));
        // The port and rate set here are where the emulated device sits.
        FDevice.setDeviceLine(int32_t(seComNumber->value()), int32_t(cbBaudRate->currentIndex()));
        FDevice.setReportLegacyDriverVersion(chbLegacyDriverVersion->isChecked());
        // Relies on the combo order matching the enum values.
        FDevice.setOSUSupport(static_cast<EmulatedRegister::OSUSupport>(cbOSUSupport->currentIndex()));
    });
    // Another model rebuilds the register's model: kept as it is, the register keeps its memory.
    const ModelProfile &chosen = ModelProfile::byKey(cbProfile->currentData().toString());
    // The profile is changed only when a different profile object was picked. setProfile refuses
    // while a receipt or document is open, and the other settings are already saved by then.
    if (&chosen != &FDevice.profile() && !FDevice.setProfile(chosen))
        PromptWarning(this, tr("Модель"),
                      tr("Модель ККТ не изменена: на ККТ открыт чек или документ. Закройте или отмените его, "
                         "затем смените модель. Остальные настройки сохранены."));
}

void showEmulatorProperties(EmulatedRegister &device)
{
    // Modal; Cancel or closing the window discards every edit, since nothing is written before
    // apply.
    TfmEmulatorProperties dialog(device);
    if (dialog.exec() == QDialog::Accepted)
        dialog.apply();
}
