#pragma once

#include "toolkit/PageBuilder.h"

#include <QDialog>

#include <cstdint>

// "Выберите диапазон документов": the first and last FN document numbers to list.
class TfmSelectFNDocumentRange final : public QDialog
{
    Q_OBJECT
public:
    explicit TfmSelectFNDocumentRange(QWidget *parent = nullptr);

    // Numbers 1..available; the range opens as 1..available.
    void SetAvailable(int32_t available);
    int32_t First() const;
    int32_t Last() const;

private:

    // The controls, each named once.
    static constexpr TLabelId lblFNInfo{"lblFNInfo"};
    static constexpr TSpinId edtFirstDocumentNumber{"edtFirstDocumentNumber"};
    static constexpr TSpinId edtLastDocumentNumber{"edtLastDocumentNumber"};
    TPageControls FControls{this};
};

// Shows the dialog with `last` documents available; copies its positions into first and last whatever the
// answer and returns true only for OK.
bool QuerySelectFNDocumentRange(int32_t &first, int32_t &last, QWidget *parent = nullptr);
