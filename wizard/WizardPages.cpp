#include "wizard/WizardPages.h"

#include "wizard/fmuBeforeCloseFN.h"
#include "wizard/fmuCalculationStateReport.h"
#include "wizard/fmuCloseFN.h"
#include "wizard/fmuConnectDevice.h"
#include "wizard/fmuFinalMessage.h"
#include "wizard/fmuFiscalizationBefore.h"
#include "wizard/fmuFiscalizationInfo.h"
#include "wizard/fmuKKTParamsX5.h"
#include "wizard/fmuOpenRegParamsX5.h"
#include "wizard/fmuRegParamsX5.h"
#include "wizard/fmuSearchDevice.h"
#include "wizard/fmuSelectClientType.h"
#include "wizard/fmuSelectPortType.h"
#include "wizard/fmuSelectWorkType.h"
#include "wizard/fmuTCPParams.h"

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
    &makePage<TfmSearchDevice>,
    &makePage<TfmSelectWorkType>,
    &makePage<TfmSelectClientType>,
    // TfmEnterSerial, TfmOFDParams, TfmUserParams, TfmWorkMode, TfmINN
    &makePage<TfmFiscalizationBefore>,
    &makePage<TfmFiscalizationInfo>,
    // TfmSelectNetType, TfmEthernetParams, TfmRNDISParams, TfmWiFiParams, TfmCheckRNDIS, TfmOFDExchangeState
    &makePage<TfmFinalMessage>,
    &makePage<TfmSelectPortType>,
    &makePage<TfmTCPParams>,
    // TfmCheckEthernet
    &makePage<TfmBeforeCloseFN>,
    // TfmFFD
    &makePage<TfmCloseFN>,
    &makePage<TfmKKTParamsX5>,
    &makePage<TfmOpenRegParamsX5>,
    // TFmCheckStatusBeforeCloseFN
    &makePage<TfmRegParamsX5>,
    &makePage<TfmCalculationStateReport>,
    // TFmCheckStatusBeforeRegistration, TFmCheckStatusBeforeReRegistration
};

} // namespace

std::span<const PageMaker> WizardPageMakers()
{
    return Pages;
}

} // namespace wizard
