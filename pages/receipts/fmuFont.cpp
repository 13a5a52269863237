#include "fmuFont.h"

#include "core/receipts/FontPageLogic.h"
#include "driver/untDriver.h"
#include "pages/receipts/GraphicsPageWidgets.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QVBoxLayout>

TfmFont::TfmFont(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFont"));
    setWindowTitle(tr("Шрифты"));

    auto *fields = new QFormLayout;
    seFontType = AddSpinBox(this, fields, "seFontType", tr("Номер шрифта:"), 0, 255, 1);
    seFontType->setToolTip(QStringLiteral("FontType"));
    fields->addRow(new QLabel(tr("* Пользовательский шрифт имеет номер 9"), this));
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ControlTag::set(Memo, ControlTag::NotPersisted);
    auto *buttons = new QVBoxLayout;
    btnGetFontMetrics = AddButton(this, buttons, "btnGetFontMetrics", tr("Параметры шрифта"), "GetFontMetrics");
    btnAllFonts = AddButton(this, buttons, "btnAllFonts", tr("Параметры шрифтов"), "GetFontMetrics");
    btnPrintFont = AddButton(this, buttons, "btnPrintFont", tr("Пробная печать"), "PrintStringWithFont");
    btnLoadFont = AddButton(this, buttons, "btnLoadFont", tr("Загрузить шрифт...*"), "LoadFont");
    btnLoadSmallFont = AddButton(this, buttons, "btnLoadSmallFont", tr("Загрузить мелкий шрифт"), "LoadFont");
    btnReadFontHash = AddButton(this, buttons, "btnReadFontHash", tr("Прочитать хэш шрифта"), "ReadFontHash");
    btnResetFont = AddButton(this, buttons, "btnResetFont", tr("Сбросить шрифт"), "ResetFont");
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(Memo, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(btnGetFontMetrics, &QPushButton::clicked, this, [this] {
        const int font = seFontType->value();
        runHandler([&](TDriver &d) {
            Memo->clear();
            showLines(FontMetricsLines(d, font));
        });
    });
    connect(btnAllFonts, &QPushButton::clicked, this, [this] {
        runHandler([&](TDriver &d) {
            Memo->setUpdatesEnabled(false);
            struct ResumeUpdates
            {
                QPlainTextEdit *memo;
                ~ResumeUpdates() { memo->setUpdatesEnabled(true); }
            } resume{Memo};
            Memo->clear();
            showLines(AllFontsLines(d));
            Memo->moveCursor(QTextCursor::Start);
        });
    });
    connect(btnPrintFont, &QPushButton::clicked, this, [this] {
        const int font = seFontType->value();
        runHandler([&](TDriver &d) { PrintFontSample(d, font); });
    });
    connect(btnLoadFont, &QPushButton::clicked, this, [this] {
        const QString fileName = QFileDialog::getOpenFileName(this, QString(), ProgramFolder(), tr("Шрифты (*.spf);;Все файлы (*)"));
        if (!fileName.isEmpty())
            LoadFontFile(fileName);
    });
    connect(btnLoadSmallFont, &QPushButton::clicked, this, [this] { LoadFontFile(GetSmallFontFileName(ProgramFolder())); });
    connect(btnReadFontHash, &QPushButton::clicked, this, [this] {
        runHandler([&](TDriver &d) {
            Memo->clear();
            Check(d.ReadFontHash());
            Memo->setPlainText(d.get_FontHashHex());
        });
    });
    connect(btnResetFont, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { Check(d.ResetFont()); }); });
}

void TfmFont::showLines(const QStringList &lines)
{
    for (const QString &line : lines)
        Memo->appendPlainText(line);
}

void TfmFont::LoadFontFile(const QString &fileName)
{
    runHandler([&](TDriver &d) {
        Memo->setPlainText(tr("Загрузка шрифта..."));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        bool loaded = false;
        struct Outcome
        {
            QPlainTextEdit *memo;
            const bool &loaded;
            ~Outcome()
            {
                memo->setPlainText(loaded ? TfmFont::tr("Шрифт загружен") : TfmFont::tr("Ошибка загрузки шрифта"));
            }
        } outcome{Memo, loaded};
        d.put_FileName(fileName);
        Check(d.LoadFont());
        loaded = true;
    });
}
