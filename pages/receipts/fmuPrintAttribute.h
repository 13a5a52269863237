#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

// "Реквизиты": one attribute, or every attribute number with a blank value.
class TfmPrintAttribute final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintAttribute(QWidget *owner = nullptr);

    QSpinBox *seAttributeNumber = nullptr;
    QPlainTextEdit *memAttributeValue = nullptr;
    QPushButton *btnPrintAttribute = nullptr;
    QPushButton *btnPrintAttributes = nullptr;
};
