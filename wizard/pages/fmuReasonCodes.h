#pragma once

#include "toolkit/PageBuilder.h"

#include <QDialog>

#include <cstdint>

class QScrollArea;

namespace wizard {

// The extended reasons for changing the registration data, one box per reason (named by its bit number).
// Created once at start, it builds its boxes when first used; it stores nothing between runs.
class TfmReasonCodes final : public QDialog
{
    Q_OBJECT

public:
    explicit TfmReasonCodes(QWidget *parent = nullptr);
    ~TfmReasonCodes() override;

    void SetCode(uint32_t code);
    uint32_t GetCode() const;
    QScrollArea *ScrollBox();
    void setVisible(bool visible) override;

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void ensureBuilt();

    // The controls, each named once.
    TPageControls FControls{this};
    QScrollArea *scrlbx = nullptr;
};

// The dialog created at start; nullptr before it exists and after it is gone.
TfmReasonCodes *fmReasonCodes();

} // namespace wizard
