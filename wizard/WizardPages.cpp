#include "wizard/WizardPages.h"

#include "wizard/fmuCheckEthernet.h"
#include "wizard/fmuCheckRNDIS.h"
#include "wizard/fmuConnectDevice.h"
#include "wizard/fmuEthernetParams.h"
#include "wizard/fmuFinalMessage.h"
#include "wizard/fmuFiscalizationBefore.h"
#include "wizard/fmuFiscalizationInfo.h"
#include "wizard/fmuKKTParamsX5.h"
#include "wizard/fmuOFDExchangeState.h"
#include "wizard/fmuOpenRegParamsX5.h"
#include "wizard/fmuRNDISParams.h"
#include "wizard/fmuRegParamsX5.h"
#include "wizard/fmuSelectClientType.h"
#include "wizard/fmuSelectNetType.h"
#include "wizard/fmuSelectPortType.h"
#include "wizard/fmuSelectWorkType.h"
#include "wizard/fmuWiFiParams.h"

#include <array>

namespace wizard {

namespace {

template <class Page>
TParamPage *makePage()
{
    return new Page;
}

// One line per page, in the wizard's order; the comments hold the places of the pages still to come.
constexpr std::array Pages = {
    &makePage<TfmConnectDevice>,
    // TfmSearchDevice
    &makePage<TfmSelectWorkType>,
    &makePage<TfmSelectClientType>,
    // TfmEnterSerial, TfmOFDParams, TfmUserParams, TfmWorkMode, TfmINN
    &makePage<TfmFiscalizationBefore>,
    &makePage<TfmFiscalizationInfo>,
    &makePage<TfmSelectNetType>,
    &makePage<TfmEthernetParams>,
    &makePage<TfmRNDISParams>,
    &makePage<TfmWiFiParams>,
    &makePage<TfmCheckRNDIS>,
    &makePage<TfmOFDExchangeState>,
    &makePage<TfmFinalMessage>,
    &makePage<TfmSelectPortType>,
    // TfmTCPParams
    &makePage<TfmCheckEthernet>,
    // TfmBeforeCloseFN, TfmFFD, TfmCloseFN
    &makePage<TfmKKTParamsX5>,
    &makePage<TfmOpenRegParamsX5>,
    // TFmCheckStatusBeforeCloseFN
    &makePage<TfmRegParamsX5>,
    // TfmCalculationStateReport, TFmCheckStatusBeforeRegistration, TFmCheckStatusBeforeReRegistration
};

} // namespace

std::span<const PageMaker> WizardPageMakers()
{
    return Pages;
}

} // namespace wizard
