#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/ParamPage.h"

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
    TPageControls FControls{this};
    QTreeWidget *ListView = nullptr;
};

} // namespace wizard
