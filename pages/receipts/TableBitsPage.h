#pragma once

#include "core/receipts/FontPageLogic.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QList>

// A page that edits one integer field of device table 17 as bit check boxes; the field is read and
// written only by its buttons.
class TTableBitsPage : public TPage
{
    Q_OBJECT
public:
    // The sum of 2^bit over the ticked boxes.
    int32_t GetValue() const;
    // Shows the value and ticks each box whose bit is set, without running the boxes' click handlers.
    void SetValue(int32_t value);

protected:
    // The value box and a check box per bit, laid out when the page is built.
    TTableBitsPage(QWidget *owner, int field, const QString &valueCaption, const QList<TFieldBit> &bits);
    void BuildControls() override;

private:
    void showValue();

    static constexpr TEditId edtValue{"edtValue"};
    TPageControls FControls{this};
    int FField;
    QString FValueCaption;
    QList<TFieldBit> FBits;
};
