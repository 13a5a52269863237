#pragma once

#include "driver/Currency.h"
#include "toolkit/FirstUseControls.h"
#include "toolkit/PageBuilder.h"

#include <QDialog>
#include <QList>
#include <QStringList>

// A dialog of extra payment amounts. Its amounts (Summ) are those of the last OK (or of start-up); the
// edits may hold newer text that is not confirmed. The edits are kept in the settings under the form's
// name: their saved texts are read and parsed when the dialog is created, the edits themselves are made
// when it is first shown, and they are stored when it is destroyed if they were ever made.
class TExPaymentsForm : public QDialog
{
    Q_OBJECT
public:
    // One amount edit: its name, its label and its driver hint.
    struct AmountEdit
    {
        TEditId name;
        const char *label;
        const char *hint;
    };

    ~TExPaymentsForm() override;

    int FirstIndex() const { return FFirstIndex; }
    int LastIndex() const { return FFirstIndex + static_cast<int>(FSumm.size()) - 1; }
    // The confirmed amount of payment type index (FirstIndex() to LastIndex()).
    Currency Summ(int index) const;
    QList<Currency> Amounts() const { return FSumm; }
    // The object name of the amount edit of payment type index.
    const char *EditName(int index) const;

    void setVisible(bool visible) override;

protected:
    TExPaymentsForm(const QString &formName, int firstIndex, const QList<AmountEdit> &edits, QWidget *parent);

private:
    void BuildControls();
    // The texts the edits restore from the settings.
    QStringList SavedTexts() const;
    void btnOkClick();

    int FFirstIndex;
    QList<AmountEdit> FEdits;
    QList<Currency> FSumm;
    // The edits' texts read at start, until the edits are made.
    QStringList FStartTexts;
    TFirstUseControls FControls;
};
