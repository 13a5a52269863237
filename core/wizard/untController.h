#pragma once

#include "core/wizard/ParamPageClass.h"
#include "core/wizard/untRegParams.h"

#include <QString>

#include <cstdint>

namespace wizard {

class TParamPage;

// What the controller passes on to the main window: its buttons and its steps.
class IWizardFrame
{
public:
    virtual ~IWizardFrame() = default;
    virtual void EnableNext(bool enabled) = 0;
    virtual void EnablePrev(bool enabled) = 0;
    virtual void EnableHome(bool enabled) = 0;
    virtual void EnableSettings(bool enabled) = 0;
    virtual void Next() = 0;
    virtual void Prev() = 0;
    virtual void Home() = 0;
    virtual TParamPage *FindPageByClass(const TParamPageClass &pageClass) = 0;

protected:
    IWizardFrame() = default;
    IWizardFrame(const IWizardFrame &) = default;
    IWizardFrame &operator=(const IWizardFrame &) = default;
};

// The wizard's state while the program runs: the path taken and the registration record.
class TController final
{
public:
    TParamPageClass NextPageClass;
    TParamPage *CurrentPage = nullptr;
    bool IsOFDSettingMode = false;
    QString IP;
    bool DHCP = false;
    int32_t TCPPort = 0;
    QString KKTName;
    QString KKTSN;
    bool Yur = false;
    bool IsRNDIS = false;
    int32_t NetType = 0;
    bool IsComConnection = false;
    TRegParams RegParams;
    bool X5Mode = false;

    // Empties the fields a user enters; the work-type flags and the run's results stay.
    void ClearRegParams() { ::ClearRegParams(RegParams); }

    // The main window the calls below go to; without one they do nothing.
    void SetFrame(IWizardFrame *frame) { FFrame = frame; }
    void EnableNext(bool enabled);
    void EnablePrev(bool enabled);
    void EnableHome(bool enabled);
    void EnableSettings(bool enabled);
    void Next();
    void Prev();
    void Home();
    TParamPage *FindPageByClass(const TParamPageClass &pageClass);

private:
    IWizardFrame *FFrame = nullptr;
};

// The one controller, created on first use and kept until the program ends.
TController &Controller();

} // namespace wizard
