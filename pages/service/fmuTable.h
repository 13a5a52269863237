#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Таблицы": the register's settings tables, one field at a time, and the tables file.
class TfmTable final : public TPage
{
    Q_OBJECT
public:
    explicit TfmTable(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    void btnGetTableStructClick();
    void btnGetFieldStructClick();
    void btnReadTableClick();
    void btnWriteTableClick();
    void btnShowTablesDlgClick();
    void btnInitTableClick();
    void btnOpenFileClick();
    // Exports or imports the tables file named in the field.
    void transferTables(int32_t (TDriver::*transfer)());
    // Table, field and row from the spins into the driver.
    void putAddress(TDriver &driver) const;
    void clearMemo() const;
    void showLines(const QStringList &lines) const;

    // The controls, each named once.
    static constexpr TSpinId seTableNumber{"seTableNumber"};
    static constexpr TSpinId seRowNumber{"seRowNumber"};
    static constexpr TSpinId seFieldNumber{"seFieldNumber"};
    static constexpr TEditId edtValue{"edtValue"};
    static constexpr TMemoId Memo{"Memo"};
    static constexpr TEditId edtFileName{"edtFileName"};
    TPageControls FControls{this};
};
