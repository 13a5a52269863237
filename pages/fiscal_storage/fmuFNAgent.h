#pragma once

#include "shell/untPages.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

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
    // Supplier INN and name only make sense inside an item.
    void UpdateView();

    QRadioButton *rbTagsPosition = nullptr;
    QRadioButton *rbTagsDocument = nullptr;
    std::array<QCheckBox *, 7> chkAgent{};
    // The agent data fields in sending order: 1075, 1044, 1073, 1074, 1026, 1005, 1016.
    std::array<QLineEdit *, 7> edtAgentData{};
    std::array<QCheckBox *, 7> chkUseAgentData{};
    QLineEdit *edt1171 = nullptr;
    QLineEdit *edt1225 = nullptr;
    QCheckBox *chkUse1171 = nullptr;
    QCheckBox *chkUse1225 = nullptr;
    QLineEdit *edtSupplierINN = nullptr;
    QCheckBox *chkUse1226 = nullptr;

private:
    int AgentSignValue() const;
    bool AnyAgentDataUsed() const;
    // Adds the ticked agent data as members of the open structured tag (true) or sends each as a document tag.
    void SendAgentDataFields(TDriver &driver, bool asMembers);
};
