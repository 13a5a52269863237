/*
 * Keeps one factory per wizard page in a single table and exposes it as a span, so the wizard can
 * build its pages without naming their types. Each entry is a makePage instantiation that returns
 * a new page through its TParamPage base, and the caller owns the result. The span hands the
 * factories out in table order.
 */
#include "wizard/WizardPages.h"

#include "wizard/fmuCheckEthernet.h"
#include "wizard/fmuCheckRNDIS.h"
#include "wizard/fmuBeforeCloseFN.h"
#include "wizard/fmuCalculationStateReport.h"
#include "wizard/fmuCloseFN.h"
#include "wizard/fmuConnectDevice.h"
#include "wizard/fmuEthernetParams.h"
#include "wizard/fmuCheckStatus.h"
#include "wizard/fmuFFD.h"
#include "wizard/fmuFinalMessage.h"
#include "wizard/fmuFiscalizationBefore.h"
#include "wizard/fmuFiscalizationInfo.h"
#include "wizard/fmuINN.h"
#include "wizard/fmuKKTParamsX5.h"
#include "wizard/fmuOFDExchangeState.h"
#include "wizard/fmuOFDParams.h"
#include "wizard/fmuOpenRegParamsX5.h"
#include "wizard/fmuRNDISParams.h"
#include "wizard/fmuRegParamsX5.h"
#include "wizard/fmuSearchDevice.h"
#include "wizard/fmuSelectClientType.h"
#include "wizard/fmuSelectNetType.h"
#include "wizard/fmuSelectPortType.h"
#include "wizard/fmuSelectWorkType.h"
#include "wizard/fmuWiFiParams.h"
#include "wizard/fmuSerial.h"
#include "wizard/fmuUserParams.h"
#include "wizard/fmuWorkMode.h"
#include "wizard/fmuTCPParams.h"

#include <array>

namespace wizard {

namespace {

// All instantiations share the signature TParamPage*(), which lets them sit in one array of
// function pointers. Each page type must be default-constructible.
template <class Page>
TParamPage *makePage()
{
    return new Page;
}

// One line per page, in the wizard's fixed order.
constexpr std::array Pages = {
    &makePage<TfmConnectDevice>,
    &makePage<TfmSearchDevice>,
    &makePage<TfmSelectWorkType>,
    &makePage<TfmSelectClientType>,
    &makePage<TfmEnterSerial>,
    &makePage<TfmOFDParams>,
    &makePage<TfmUserParams>,
    &makePage<TfmWorkMode>,
    &makePage<TfmINN>,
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
    &makePage<TfmTCPParams>,
    &makePage<TfmCheckEthernet>,
    &makePage<TfmBeforeCloseFN>,
    &makePage<TfmFFD>,
    &makePage<TfmCloseFN>,
    &makePage<TfmKKTParamsX5>,
    &makePage<TfmOpenRegParamsX5>,
    &makePage<TFmCheckStatusBeforeCloseFN>,
    &makePage<TfmRegParamsX5>,
    &makePage<TfmCalculationStateReport>,
    &makePage<TFmCheckStatusBeforeRegistration>,
    &makePage<TFmCheckStatusBeforeReRegistration>,
};

} // namespace

// The span views a static array, so it stays valid for the program's whole life and holds the 31
// entries above.
std::span<const PageMaker> WizardPageMakers()
{
    return Pages;
}

} // namespace wizard
