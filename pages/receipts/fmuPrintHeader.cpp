#include "fmuPrintHeader.h"

#include "driver/untDriver.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int MaxTextLength = 4096;
constexpr int TitlePasses = 10;

} // namespace

TfmPrintHeader::TfmPrintHeader(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmPrintHeader"));
    setWindowTitle(tr("Клише"));

    auto *gbTitle = new QGroupBox(tr("Заголовок документа"), this);
    gbTitle->setObjectName(QStringLiteral("gbTitle"));
    auto *fields = new QFormLayout;
    edtDocumentName = new QLineEdit(tr("Заголовок документа"), gbTitle);
    edtDocumentName->setObjectName(QStringLiteral("edtDocumentName"));
    edtDocumentName->setMaxLength(MaxTextLength);
    edtDocumentName->setToolTip(QStringLiteral("DocumentName"));
    fields->addRow(tr("Заголовок:"), edtDocumentName);
    seDocumentNumber = AddSpinBox(gbTitle, fields, "seDocumentNumber", tr("Номер документа:"), 0, 9999, 0);
    seDocumentNumber->setToolTip(QStringLiteral("DocumentNumber"));
    edtOpenDocumentNumber = new QLineEdit(gbTitle);
    edtOpenDocumentNumber->setObjectName(QStringLiteral("edtOpenDocumentNumber"));
    edtOpenDocumentNumber->setReadOnly(true);
    edtOpenDocumentNumber->setToolTip(QStringLiteral("OpenDocumentNumber"));
    fields->addRow(tr("Сквозной номер:"), edtOpenDocumentNumber);
    auto *titleButtons = new QVBoxLayout;
    btnPrintDocumentTitle = AddButton(gbTitle, titleButtons, "btnPrintDocumentTitle", tr("Печать заголовка"), "PrintDocumentTitle");
    btnPrintDocumentTitle2 = AddButton(gbTitle, titleButtons, "btnPrintDocumentTitle2", tr("Печать заголовка 2"), "PrintDocumentTitle");
    auto *titleLayout = new QHBoxLayout(gbTitle);
    titleLayout->addLayout(fields, 1);
    titleLayout->addLayout(titleButtons);

    auto *gbCliche = new QGroupBox(tr("Клише и рекламный текст"), this);
    gbCliche->setObjectName(QStringLiteral("gbCliche"));
    auto *clicheLayout = new QVBoxLayout(gbCliche);
    btnPrintCliche = AddButton(gbCliche, clicheLayout, "btnPrintCliche", tr("Печать клише"), "PrintCliche");
    btnPrintTrailer = AddButton(gbCliche, clicheLayout, "btnPrintTrailer", tr("Печать рекламного текста"), "PrintTrailer");
    chbWithTrailer = new QCheckBox(tr("С рекламным текстом"), gbCliche);
    chbWithTrailer->setObjectName(QStringLiteral("chbWithTrailer"));
    chbWithTrailer->setToolTip(QStringLiteral("FinishDocumentMode"));
    chbWithTrailer->setChecked(true);
    clicheLayout->addWidget(chbWithTrailer);
    btnFinishDocument = AddButton(gbCliche, clicheLayout, "btnFinishDocument", tr("Конец документа"), "FinishDocument");

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbTitle);
    layout->addWidget(gbCliche);
    layout->addStretch();

    connect(btnPrintDocumentTitle, &QPushButton::clicked, this, &TfmPrintHeader::btnPrintDocumentTitleClick);
    connect(btnPrintDocumentTitle2, &QPushButton::clicked, this, &TfmPrintHeader::btnPrintDocumentTitle2Click);
    connect(btnPrintCliche, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.PrintCliche(); }); });
    connect(btnPrintTrailer, &QPushButton::clicked, this, [this] { runHandler([](TDriver &d) { d.PrintTrailer(); }); });
    connect(btnFinishDocument, &QPushButton::clicked, this, &TfmPrintHeader::btnFinishDocumentClick);
}

void TfmPrintHeader::btnPrintDocumentTitleClick()
{
    const int number = seDocumentNumber->value();
    const QString name = edtDocumentName->text();
    QString openNumber;
    runHandler([&](TDriver &d) {
        d.put_DocumentNumber(number);
        d.put_DocumentName(name);
        if (d.PrintDocumentTitle() == 0)
            openNumber = QString::number(d.get_OpenDocumentNumber());
    });
    edtOpenDocumentNumber->setText(openNumber);
}

void TfmPrintHeader::btnPrintDocumentTitle2Click()
{
    runHandler([](TDriver &d) {
        d.put_DocumentNumber(123);
        d.put_DocumentName(QStringLiteral("Doc"));
        for (int pass = 0; pass < TitlePasses; ++pass)
            if (d.PrintDocumentTitle() != 0 || d.WaitForPrinting() != 0)
                return;
    });
}

void TfmPrintHeader::btnFinishDocumentClick()
{
    const int mode = chbWithTrailer->isChecked() ? 1 : 0;
    runHandler([mode](TDriver &d) {
        d.put_FinishDocumentMode(mode);
        d.FinishDocument();
    });
}
