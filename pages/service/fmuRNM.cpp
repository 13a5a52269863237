/*
 * Builds a registration number from three typed fields and limits what can be typed into them. The
 * serial can be read from the device. The generate button passes the number, INN and serial, in
 * that order, to GenerateRNM and puts the result in a read-only field. Key presses on the three
 * input fields go through this page's eventFilter first.
 */
#include "pages/service/fmuRNM.h"

#include "driver/untDriver.h"
#include "driver/RNMUtils.h"

#include <QKeyEvent>
#include <QLineEdit>

bool IsNumKey(QChar key)
{
    return key == QChar(8) || key == QChar(9) || key == QLatin1Char('.') || (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
}

TfmRNM::TfmRNM(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmRNM"));
    setWindowTitle(tr("РНМ"));
    BuildControlsOrDefer();
}

void TfmRNM::BuildControls()
{
    TPageBuilder page(this, TLayoutKind::Form);
    page.addRows({
        {.name = edtINN, .caption = tr("ИНН (макс. 12 симв.):"), .maximum = RNMWidth::INN},
        {.name = edtSerial, .caption = tr("Зав. Номер ККТ (макс 20 симв.):"), .maximum = RNMWidth::Serial},
    });
    page.addButtons({{"btnGetSerial", tr("Запросить зав. номер"), "ReadSerialNumber", [this] {
                          runHandler([&](TDriver &d) {
                              Check(d.ReadSerialNumber());
                              FControls.setText(edtSerial, d.get_SerialNumber());
                          });
                      }}});
    page.addRow({.name = edtNumber, .caption = tr("Номер ККТ (макс. 10 симв.):"), .maximum = RNMWidth::Number});
    page.addButtons({{"btnOpenDrawer", tr("Сгенерировать РНМ"), nullptr, [this] {
                          FControls.setText(edtRNM, GenerateRNM(FControls.text(edtNumber), FControls.text(edtINN),
                                                                  FControls.text(edtSerial)));
                      }}});
    page.addRow({.name = edtRNM, .caption = tr("РНМ:"), .options = FieldOption::ReadOnly});
    // Only the three input fields are filtered; the read-only RNM field gets no filter.
    for (const TEditId edit : {edtINN, edtSerial, edtNumber})
        FControls.get(edit)->installEventFilter(this);
}

// Returning true swallows a press whose text is a single character that IsNumKey rejects. For
// example, "a" is dropped, while "7" or "." go on to the base filter and the field. Text of two or
// more characters also passes.
bool TfmRNM::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent *>(event)->text();
        // Keys without a character (arrows, Delete) are not typed characters and pass.
        if (text.size() == 1 && !IsNumKey(text.at(0)))
            return true;
    }
    return TPage::eventFilter(watched, event);
}
