#pragma once

#include "driver/Currency.h"
#include "toolkit/PageBuilder.h"

#include <QDialog>
#include <QList>

// A dialog of extra payment amounts. Its amounts (Summ) are those of the last OK (or of start-up); the
// edits may hold newer text that is not confirmed. The edits are kept in the settings under the form's
// name: restored and parsed when created, stored when destroyed.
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

    void LoadParams();
    void SaveParams();
    // Parses every edit into the amounts; a refused text leaves the previous amounts.
    void UpdateObject();

protected:
    TExPaymentsForm(const QString &formName, int firstIndex, const QList<AmountEdit> &edits, QWidget *parent);

private:
    void btnOkClick();

    int FFirstIndex;
    QList<AmountEdit> FEdits;
    QList<Currency> FSumm;
};
