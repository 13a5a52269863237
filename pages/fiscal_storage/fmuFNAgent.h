#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <array>

// "Агент": the agent sign, agent data and supplier data, bound to the last item or to the document.
class TfmFNAgent final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNAgent(QWidget *owner = nullptr);

    // The position-mode bodies, also called by the receipt page after it adds an item.
    void SendAgentSignPosition(TDriver &driver);
    void SendAgentDataPosition(TDriver &driver);
    void SendSupplierINN(TDriver &driver);
    void SendSupplierDataPosition(TDriver &driver);

    void btnFNSendAgentSignClick();
    void btnSendAgentDataClick();
    void btnSendSupplierDataClick();
    void btnSendSupplierINNClick();
    void FormShow() override;
    // Supplier INN and name only make sense inside an item.
    void UpdateView();

private:
    void BuildControls() override;
    // An agent or supplier tag's text, and whether it is ticked for sending.
    QString TagText(int tag) const;
    bool TagUsed(int tag) const;
    bool PerPosition() const;
    int AgentSignValue() const;
    bool AnyAgentDataUsed() const;
    // Adds the ticked agent data as members of the open structured tag (true) or sends each as a document tag.
    void SendAgentDataFields(TDriver &driver, bool asMembers);

    // A tag's text and, beside it, whether it is sent.
    struct TTagControls
    {
        int Tag;
        TEditId Text;
        TCheckId Use;
    };
    static const TTagControls &ControlsOf(int tag);

    // The controls, each named once.
    static constexpr TRadioId rbTagsPosition{"rbTagsPosition"};
    static constexpr TRadioId rbTagsDocument{"rbTagsDocument"};
    static constexpr std::array<TCheckId, 7> chkAgents{
        {{"chkAgent0"}, {"chkAgent1"}, {"chkAgent2"}, {"chkAgent3"}, {"chkAgent4"}, {"chkAgent5"}, {"chkAgent6"}}};
    static constexpr TEditId edtSupplierINN{"edtSupplierINN"};
    static constexpr std::array<TTagControls, 10> TagControls{{
        {1075, {"edt1075"}, {"chkUse1075"}},
        {1044, {"edt1044"}, {"chkUse1044"}},
        {1073, {"edt1073"}, {"chkUse1073"}},
        {1074, {"edt1074"}, {"chkUse1074"}},
        {1026, {"edt1026"}, {"chkUse1026"}},
        {1005, {"edt1005"}, {"chkUse1005"}},
        {1016, {"edt1016"}, {"chkUse1016"}},
        {1171, {"edt1171"}, {"chkUse1171"}},
        {1225, {"edt1225"}, {"chkUse1225"}},
        {1226, edtSupplierINN, {"chkUse1226"}},
    }};
    static constexpr TButtonId btnSendSupplierINN{"btnSendSupplierINN"};
    TPageControls FControls{this};
};
