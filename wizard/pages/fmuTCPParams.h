#pragma once

#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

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
    void BuildControls() override;
    void btnCheckConnectionClick();
    void ListViewClick();
    void SearchFound(const TTCPSearchItem &item);

    TTCPDeviceSearch *FSearch = nullptr;

    // The controls, each named once.
    static constexpr TLabelId lbl1{"lbl1"};
    static constexpr TLabelId lblPort{"lblPort"};
    static constexpr TEditId edtIP{"edtIP"};
    static constexpr TEditId edtTCPPort{"edtTCPPort"};
    static constexpr TLabelId lblInfo{"lblInfo"};
    static constexpr TLabelId lbl2{"lbl2"};
    TPageControls FControls{this};
    QTreeWidget *ListView = nullptr;
};

} // namespace wizard
