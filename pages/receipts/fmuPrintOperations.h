#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

#include <memory>

class QComboBox;

// "Операции": paper feed, the built-in test run, cut, continue printing and the journal.
class TfmPrintOperations final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintOperations(QWidget *owner = nullptr);

    QSpinBox *seStringQuantity = nullptr;
    QSpinBox *sePeriod = nullptr;
    QComboBox *cbCutType = nullptr;
    QComboBox *cbOperationType = nullptr;
    QPushButton *btnFeedDocument = nullptr;
    QPushButton *btnTest = nullptr;
    QPushButton *btnInterruptTest = nullptr;
    QPushButton *btnCutCheck = nullptr;
    QPushButton *btnContinuePrint = nullptr;
    QPushButton *btnJournalOperation = nullptr;
    std::unique_ptr<TPrintModeBoxes> FModes;
};
