#pragma once

#include "shell/PrintPageWidgets.h"
#include "shell/untPages.h"

class QLineEdit;

// "Клише": document title, cliché, advertising text and the end of a document.
class TfmPrintHeader final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPrintHeader(QWidget *owner = nullptr);

    QLineEdit *edtDocumentName = nullptr;
    QSpinBox *seDocumentNumber = nullptr;
    QLineEdit *edtOpenDocumentNumber = nullptr;
    QCheckBox *chbWithTrailer = nullptr;
    QPushButton *btnPrintDocumentTitle = nullptr;
    QPushButton *btnPrintDocumentTitle2 = nullptr;
    QPushButton *btnPrintCliche = nullptr;
    QPushButton *btnPrintTrailer = nullptr;
    QPushButton *btnFinishDocument = nullptr;

private:
    void btnPrintDocumentTitleClick();
    void btnPrintDocumentTitle2Click();
    void btnFinishDocumentClick();
};
