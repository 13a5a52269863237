#pragma once

#include "wizard/ParamPage.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace wizard {

class TTCPDeviceSearch;
struct TTCPSearchItem;

// The register's network address and port, typed or picked from the registers announcing themselves;
// Next is enabled once the register has answered.
class TfmTCPParams final : public TParamPage
{
    Q_OBJECT

public:
    explicit TfmTCPParams(QWidget *parent = nullptr);
    ~TfmTCPParams() override;

    void FormShow() override;
    void Next() override;
    void Prev() override;

private:
    void btnCheckConnectionClick();
    void ListViewClick();
    void SearchFound(const TTCPSearchItem &item);

    TTCPDeviceSearch *FSearch = nullptr;
    QLineEdit *edtIP = nullptr;
    QLineEdit *edtTCPPort = nullptr;
    QPushButton *btnCheckConnection = nullptr;
    QLabel *lblInfo = nullptr;
    QProgressBar *gifProgress = nullptr;
    QTreeWidget *ListView = nullptr;
};

} // namespace wizard
