#include "pages/fiscal_storage/fmuFNFiscalization.h"

#include "core/BinUtils.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuReasonCodes.h"
#include "shell/Guarded.h"
#include "shell/Prompts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int TaxBits[] = {0, 1, 2, 4, 5};

struct TBoxSpec
{
    const char *Name;
    const char *Caption;
};

const TBoxSpec TaxBoxSpecs[] = {
    {"chbTax0", QT_TRANSLATE_NOOP("TfmFNFiscalization", "ОСН")},
    {"chbTax1", QT_TRANSLATE_NOOP("TfmFNFiscalization", "УСН доход")},
    {"chbTax2", QT_TRANSLATE_NOOP("TfmFNFiscalization", "УСН доход минус расход")},
    {"chbTax4", QT_TRANSLATE_NOOP("TfmFNFiscalization", "ЕСХН")},
    {"chbTax5", QT_TRANSLATE_NOOP("TfmFNFiscalization", "ПСН")},
};
const TBoxSpec WorkModeSpecs[] = {
    {"chbWorkmode0", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Шифрование")},
    {"chbWorkMode1", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Автономный режим")},
    {"chbWorkMode2", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Автоматический режим")},
    {"chbWorkMode3", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Применение в сфере услуг")},
    {"chbWorkMode4", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Режим БСО")},
    {"chbWorkMode5", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Применение в Интернет ")},
    {"chbWorkMode6", QT_TRANSLATE_NOOP("TfmFNFiscalization", "ККТ в обществ. питании*")},
    {"chbWorkMode7", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Опт. торговля с организациями и ИП*")},
};
const TBoxSpec WorkModeExSpecs[] = {
    {"chkWorkModeEx0", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Продажа подакцизн. товара")},
    {"chkWorkModeEx1", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Проведение азартных игр")},
    {"chkWorkModeEx2", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Проведение лотереи")},
    {"chkWorkModeEx3", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Призн. устан. принтера в автомате")},
    {"chkWorkModeEx4", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Торговля маркиров. товарами (1.2)")},
    {"chkWorkModeEx5", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Ломбардная деятельность (1.2)")},
    {"chkWorkModeEx6", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Страховая деятельность (1.2)")},
    {"chkWorkModeEx7", QT_TRANSLATE_NOOP("TfmFNFiscalization", "ККТ с торговым автоматом (1.2) *")},
};

struct TButtonSpec
{
    const char *Name;
    const char *Caption;
    const char *Hint;
    void (TfmFNFiscalization::*Handler)();
};

const TButtonSpec ButtonSpecs[] = {
    {"btnFNBeginFiscalization", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Начать отчет о регистрации ККТ"),
     "FNBeginRegistrationReport", &TfmFNFiscalization::btnFNBeginFiscalizationClick},
    {"btnFNFiscalization", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Сформировать отчет о регистрации ККТ"),
     "FNBuildRegistrationReport", &TfmFNFiscalization::btnFNFiscalizationClick},
    {"btnFNBuildReregistrationReport", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Сформ. отчет о перерегистрации ККТ"),
     "FNBuildReregistrationReport", &TfmFNFiscalization::btnFNBuildReregistrationReportClick},
    {"btnFNGetFiscalizationResult", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Запрос итогов фискализации"),
     "FNGetFiscalizationResult", &TfmFNFiscalization::btnFNGetFiscalizationResultClick},
    {nullptr, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Номер фискализации:"), nullptr, nullptr},
    {"btnFNGetFiscalizationResultByNumber", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Запрос итогов фискализ. по номеру"),
     "FNGetFiscalizationResultByNumber", &TfmFNFiscalization::btnFNGetFiscalizationResultByNumberClick},
    {"btnReadRegistrationDoc", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Запрос документа о регистрации"),
     "FNRequestRegistrationTLV", &TfmFNFiscalization::btnReadRegistrationDocClick},
    {nullptr, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Номер тега:"), nullptr, nullptr},
    {"btnReadRegistrationTag", QT_TRANSLATE_NOOP("TfmFNFiscalization", "Запрос тега документа о регистрации"),
     "FNRequestRegistrationTLV", &TfmFNFiscalization::btnReadRegistrationTagClick},
};

QLineEdit *lineEdit(QWidget *owner, const char *name, const char *hint, const QString &text)
{
    auto *edit = new QLineEdit(text, owner);
    edit->setObjectName(QLatin1String(name));
    if (hint)
        edit->setToolTip(QLatin1String(hint));
    return edit;
}

void acceptNumberKeys(QLineEdit *edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), edit));
}

QLineEdit *codeEdit(QWidget *owner, const char *name, const char *hint)
{
    QLineEdit *edit = lineEdit(owner, name, hint, QStringLiteral("0"));
    edit->setReadOnly(true);
    edit->setBackgroundRole(QPalette::Button);
    acceptNumberKeys(edit);
    return edit;
}

uint32_t boxesValue(const QList<QCheckBox *> &boxes, const int *bits)
{
    uint32_t value = 0;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            value |= 1u << bits[i];
    return value;
}

// Sets the boxes from the value without their click handlers; true when any box changed.
bool setBoxes(const QList<QCheckBox *> &boxes, const int *bits, uint32_t value)
{
    bool changed = false;
    for (int i = 0; i < boxes.size(); ++i) {
        const QSignalBlocker blocker(boxes[i]);
        const bool checked = TestBit(value, bits[i]);
        changed = changed || boxes[i]->isChecked() != checked;
        boxes[i]->setChecked(checked);
    }
    return changed;
}

constexpr int ByteBits[] = {0, 1, 2, 3, 4, 5, 6, 7};

} // namespace

TfmFNFiscalization::TfmFNFiscalization(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNFiscalization"));
    setWindowTitle(tr("Фискализация ФН"));

    cbReportTypeInt = new QComboBox(this);
    cbReportTypeInt->setObjectName(QStringLiteral("cbReportTypeInt"));
    cbReportTypeInt->setToolTip(QStringLiteral("ReportTypeInt"));
    cbReportTypeInt->addItems({tr("Отчет о регистрации ККТ"),
                               tr("Отчет об изменении параметров регистрации ККТ в связи с заменой ФН"),
                               tr("Отчет об изменении параметров регистрации ККТ без замены ФН")});
    int widest = 0;
    for (int i = 0; i < cbReportTypeInt->count(); ++i)
        widest = std::max(widest, cbReportTypeInt->fontMetrics().horizontalAdvance(cbReportTypeInt->itemText(i)));
    cbReportTypeInt->view()->setMinimumWidth(widest + 10);

    edtINN = lineEdit(this, "edtINN", "INN", QStringLiteral("123456789012"));
    acceptNumberKeys(edtINN);
    cbINNType = new QComboBox(this);
    cbINNType->setObjectName(QStringLiteral("cbINNType"));
    cbINNType->addItems({tr("ИП (12 цифр)"), tr("ЮР. лицо (10 цифр)")});
    edtKKTRegistrationNumber = lineEdit(this, "edtKKTRegistrationNumber", "KKTRegistrationNumber", QString());
    cbTimeZone = new QComboBox(this);
    cbTimeZone->setObjectName(QStringLiteral("cbTimeZone"));
    cbTimeZone->setToolTip(tr("Часовая зона места (адреса) расчетов"));
    cbTimeZone->addItems(TimeZoneCaptions());
    cbTimeZone->setCurrentIndex(-1);
    edtTaxType = codeEdit(this, "edtTaxType", "TaxType");
    edtWorkMode = codeEdit(this, "edtWorkMode", "WorkMode");
    edtWorkModeEx = codeEdit(this, "edtWorkModeEx", "WorkMode");
    edtAutomatNumber = lineEdit(this, "edtAutomatNumber", nullptr, QString());
    cbReasonCode = new QComboBox(this);
    cbReasonCode->setObjectName(QStringLiteral("cbReasonCode"));
    cbReasonCode->setToolTip(QStringLiteral("RegistrationReasonCode"));
    cbReasonCode->addItems({tr("1. Замена ФН"), tr("2. Замена ОФД"), tr("3. Изменение реквизитов"),
                            tr("4. Изменение настроек ККТ")});
    cbReasonCode->setCurrentIndex(1);
    edtReasonCodeEx = lineEdit(this, "edtReasonCodeEx", nullptr, QStringLiteral("0"));
    auto *btn1 = new QPushButton(QStringLiteral("..."), this);
    btn1->setObjectName(QStringLiteral("btn1"));
    connect(btn1, &QPushButton::clicked, this, &TfmFNFiscalization::btn1Click);

    const QString osuHint = tr("Требуется ФФД 1.2 и ФН с поддержкой ОСУ");
    const auto makeBoxes = [this](const auto &specs, QList<QCheckBox *> &boxes, void (TfmFNFiscalization::*handler)()) {
        for (const TBoxSpec &spec : specs) {
            auto *box = new QCheckBox(tr(spec.Caption), this);
            box->setObjectName(QLatin1String(spec.Name));
            // Restoring a box from the settings rebuilds its code as a click does.
            connect(box, &QCheckBox::toggled, this, handler);
            boxes.append(box);
        }
    };
    makeBoxes(TaxBoxSpecs, TaxBoxes, &TfmFNFiscalization::TaxSystemClick);
    makeBoxes(WorkModeSpecs, WorkModeBoxes, &TfmFNFiscalization::WorkModeClick);
    makeBoxes(WorkModeExSpecs, WorkModeExBoxes, &TfmFNFiscalization::WorkModeClick);
    for (QCheckBox *box : {WorkModeBoxes[6], WorkModeBoxes[7], WorkModeExBoxes[7]})
        box->setToolTip(osuHint);

    // The fields: label and control per row.
    auto *fields = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString &label, QWidget *control, QWidget *extra = nullptr) {
        fields->addWidget(new QLabel(label, this), row, 0);
        fields->addWidget(control, row, 1);
        if (extra)
            fields->addWidget(extra, row, 2);
        ++row;
    };
    const auto addBoxes = [&](const QList<QCheckBox *> &boxes) {
        auto *grid = new QGridLayout;
        for (int i = 0; i < boxes.size(); ++i)
            grid->addWidget(boxes[i], i / 2, i % 2);
        fields->addLayout(grid, row++, 1, 1, 2);
    };
    addRow(tr("Тип отчета:"), cbReportTypeInt);
    addRow(tr("ИНН:"), edtINN);
    addRow(tr("Тип ИНН:"), cbINNType);
    addRow(tr("РНМ ККТ:"), edtKKTRegistrationNumber);
    addRow(tr("Час. зона расчета:"), cbTimeZone);
    addRow(tr("Код налогообложения:"), edtTaxType);
    addBoxes(TaxBoxes);
    addRow(tr("Режим работы:"), edtWorkMode);
    addBoxes(WorkModeBoxes);
    addRow(tr("Номер автомата:"), edtAutomatNumber);
    addRow(tr("Расш. режим работы:"), edtWorkModeEx);
    addBoxes(WorkModeExBoxes);
    fields->addWidget(new QLabel(tr("* Требуется ФФД 1.2 и ФН с поддержкой ОСУ"), this), row++, 1, 1, 2);
    addRow(tr("Код причины перерегистрации:"), cbReasonCode);
    addRow(tr("Коды причин изм. сведений о ККТ (ФФД 1.2):"), edtReasonCodeEx, btn1);

    auto *buttons = new QVBoxLayout;
    edtRegistrationNumber = lineEdit(this, "edtRegistrationNumber", "KKTRegistrationNumber", QStringLiteral("1"));
    edtTagNumber = lineEdit(this, "edtTagNumber", "TagNumber", QStringLiteral("0"));
    QLineEdit *const labelledEdits[] = {edtRegistrationNumber, edtTagNumber};
    int editIndex = 0;
    for (const TButtonSpec &spec : ButtonSpecs) {
        if (!spec.Name) {
            buttons->addWidget(new QLabel(tr(spec.Caption), this));
            buttons->addWidget(labelledEdits[editIndex++]);
            continue;
        }
        auto *button = new QPushButton(tr(spec.Caption), this);
        button->setObjectName(QLatin1String(spec.Name));
        button->setToolTip(QLatin1String(spec.Hint));
        button->setFixedSize(223, 25);
        connect(button, &QPushButton::clicked, this, spec.Handler);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);
    Memo->setFont(font);

    auto *top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Memo, 1);

    connect(cbTimeZone, &QComboBox::currentIndexChanged, this,
            [this](int index) { cbTimeZone->setToolTip(TimeZoneHint(index)); });
    connect(cbINNType, &QComboBox::currentIndexChanged, this, &TfmFNFiscalization::UpdateForm);
    UpdateForm();
}

void TfmFNFiscalization::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    UpdateForm();
}

void TfmFNFiscalization::UpdateForm()
{
    {
        // The hint stays as it was.
        const QSignalBlocker blocker(cbTimeZone);
        cbTimeZone->setCurrentIndex(-1);
    }
    const bool automatic = WorkModeBoxes[2]->isChecked();
    edtAutomatNumber->setEnabled(automatic);
    edtAutomatNumber->setBackgroundRole(automatic ? QPalette::Base : QPalette::Button);
    edtINN->setMaxLength(INNMaxLength(static_cast<TINNType>(std::max(0, cbINNType->currentIndex()))));
}

void TfmFNFiscalization::TaxSystemClick()
{
    edtTaxType->setText(QString::number(boxesValue(TaxBoxes, TaxBits)));
}

void TfmFNFiscalization::WorkModeClick()
{
    edtWorkMode->setText(QString::number(boxesValue(WorkModeBoxes, ByteBits)));
    edtWorkModeEx->setText(QString::number(boxesValue(WorkModeExBoxes, ByteBits)));
    UpdateForm();
}

TMemoReport TfmFNFiscalization::StartReport()
{
    Memo->clear();
    return TMemoReport(FNMemoWidths, [memo = Memo](const QString &line) { memo->appendPlainText(line); });
}

TRegistrationInput TfmFNFiscalization::Input() const
{
    TRegistrationInput input;
    input.INNType = static_cast<TINNType>(std::max(0, cbINNType->currentIndex()));
    input.INN = edtINN->text();
    input.KKTRegistrationNumber = edtKKTRegistrationNumber->text();
    input.TaxType = edtTaxType->text();
    input.WorkMode = edtWorkMode->text();
    input.AutomaticMode = WorkModeBoxes[2]->isChecked();
    input.AutomatNumber = edtAutomatNumber->text();
    input.WorkModeEx = static_cast<uint8_t>(boxesValue(WorkModeExBoxes, ByteBits));
    input.ReasonCodeEx = edtReasonCodeEx->text();
    input.TimeZone = cbTimeZone->currentIndex();
    input.ReasonCode = cbReasonCode->currentIndex();
    return input;
}

bool TfmFNFiscalization::CheckAndQueryforOSU()
{
    if (!WorkModeExBoxes[7]->isChecked() && !WorkModeBoxes[6]->isChecked() && !WorkModeBoxes[7]->isChecked())
        return true;
    QString question;
    {
        DriverTransaction transaction;
        TDriver &d = transaction.driver();
        const int32_t result = d.FNGetOSUSupportStatus();
        question = OSUQuestionText(result, d.get_FNOSUSupportStatus());
    }
    return question.isEmpty() || PromptQuestion(this, {.title = tr("Внимание"), .text = question, .okCancel = true, .warning = true});
}

void TfmFNFiscalization::btnFNBeginFiscalizationClick()
{
    runGuarded(
        [this] {
            if (!CheckAndQueryforOSU())
                return;
            runHandler([&](TDriver &d) {
                Memo->clear();
                d.put_ReportTypeInt(cbReportTypeInt->currentIndex());
                Check(d.FNBeginRegistrationReport());
            });
        },
        this);
}

void TfmFNFiscalization::BuildWith(void (*build)(TDriver &, const TRegistrationInput &, TMemoReport &))
{
    runGuarded(
        [&] {
            if (!CheckAndQueryforOSU())
                return;
            const TRegistrationInput input = Input();
            // A wrong INN length is reported before anything is sent.
            CheckINNLength(input.INNType, input.INN);
            runHandler([&](TDriver &d) {
                TMemoReport report = StartReport();
                build(d, input, report);
            });
        },
        this);
}

void TfmFNFiscalization::btnFNFiscalizationClick()
{
    BuildWith(&BuildRegistrationReport);
}

void TfmFNFiscalization::btnFNBuildReregistrationReportClick()
{
    BuildWith(&BuildReregistrationReport);
}

void TfmFNFiscalization::ShowFiscalizationResult(const QString &header, const TFiscalizationResult &result)
{
    const TRegistrationData &d = result.Data;
    TMemoReport report(FNMemoWidths, [memo = Memo](const QString &line) { memo->appendPlainText(line); });
    AddFiscalizationReport(report, header, result);
    edtINN->setText(d.INN.trimmed());
    edtKKTRegistrationNumber->setText(d.KKTRegistrationNumber.trimmed());
    // The boxes follow the answer, and the code edits show the answer whole (bits without a box included).
    setBoxes(TaxBoxes, TaxBits, static_cast<uint32_t>(d.TaxType));
    const bool modesChanged = setBoxes(WorkModeBoxes, ByteBits, static_cast<uint32_t>(d.WorkMode))
                              | setBoxes(WorkModeExBoxes, ByteBits, static_cast<uint32_t>(d.WorkModeEx));
    edtTaxType->setText(QString::number(d.TaxType));
    edtWorkMode->setText(QString::number(d.WorkMode));
    edtWorkModeEx->setText(QString::number(d.WorkModeEx));
    if (modesChanged)
        UpdateForm();
}

void TfmFNFiscalization::btnFNGetFiscalizationResultClick()
{
    runHandler([&](TDriver &d) {
        Memo->clear();
        ShowFiscalizationResult(tr("Запрос итогов фискализации ФН"), ReadFiscalizationResult(d));
    });
}

void TfmFNFiscalization::btnFNGetFiscalizationResultByNumberClick()
{
    runHandler([&](TDriver &d) {
        Memo->clear();
        ShowFiscalizationResult(tr("Запрос итогов фискализации ФН по номеру"),
                                ReadFiscalizationResultByNumber(d, StrToInt(edtRegistrationNumber->text())));
    });
}

void TfmFNFiscalization::btnReadRegistrationDocClick()
{
    runHandler([&](TDriver &d) {
        d.put_RequestDocumentType(1);
        d.put_ShowTagNumber(true);
        d.put_RegistrationNumber(StrToInt(edtRegistrationNumber->text()));
        d.FNGetDocumentAsString();
        Memo->setPlainText(d.get_StringForPrinting());
    });
}

void TfmFNFiscalization::btnReadRegistrationTagClick()
{
    runHandler([&](TDriver &d) {
        d.put_TagNumber(StrToInt(edtTagNumber->text()));
        d.put_RegistrationNumber(StrToInt(edtRegistrationNumber->text()));
        d.FNRequestRegistrationTLV();
        // The bytes travel one character each (Latin-1) in the text property.
        Memo->setPlainText(StrToHex(d.get_TLVData().toLatin1()));
    });
}

void TfmFNFiscalization::btn1Click()
{
    runGuarded(
        [this] {
            const auto code = static_cast<uint32_t>(StrToInt64(edtReasonCodeEx->text()));
            std::unique_ptr<TfmReasonCodes> ownDialog;
            TfmReasonCodes *dialog = fmReasonCodes();
            if (!dialog) {
                ownDialog = std::make_unique<TfmReasonCodes>();
                dialog = ownDialog.get();
            }
            dialog->SetCode(code);
            if (dialog->ShowModal())
                edtReasonCodeEx->setText(QString::number(dialog->GetCode()));
        },
        this);
}
