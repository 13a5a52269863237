#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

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

    TPageControls FControls{this};
};
