/*
 * Last page of the wizard, which only tells the user every step is done. Next points back to the
 * device connection page, so the wizard starts over from the beginning.
 */
#include "wizard/fmuFinalMessage.h"

#include "wizard/PageClasses.h"
#include "wizard/untController.h"

#include <QLabel>
#include <QVBoxLayout>

namespace wizard {

TfmFinalMessage::TfmFinalMessage(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmFinalMessage"));
    setWindowTitle(QStringLiteral("Завершение"));
    // The embedded line break splits the message onto two lines; word wrap handles narrower
    // windows.
    auto *label = new QLabel(QStringLiteral("Все шаги выполнены. \nНажмите \"Далее\" для возврата в начало"));
    label->setObjectName(QStringLiteral("lbl1"));
    label->setWordWrap(true);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(label);
    layout->addStretch();
}

void TfmFinalMessage::Next()
{
    Controller().NextPageClass = PageClasses::ConnectDevice;
}

} // namespace wizard
