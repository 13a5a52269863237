/*
 * Lists the wizard's pages as a fixed array of makers, each a function that creates one page with
 * new, and hands the array out as a read-only span. The main window walks the span in order, adds
 * each created page to its site and builds at once only the makers marked BuiltAtStart. A page's
 * position in the array is its index in the wizard, so reordering the lines changes which index
 * each page gets and which page is first.
 */
#include "wizard/frame/WizardPages.h"

#include "wizard/pages/fmuBeforeCloseFN.h"
#include "wizard/pages/fmuCalculationStateReport.h"
#include "wizard/pages/fmuCheckEthernet.h"
#include "wizard/pages/fmuCheckRNDIS.h"
#include "wizard/pages/fmuCheckStatus.h"
#include "wizard/pages/fmuCloseFN.h"
#include "wizard/pages/fmuConnectDevice.h"
#include "wizard/pages/fmuEthernetParams.h"
#include "wizard/pages/fmuFFD.h"
#include "wizard/pages/fmuFinalMessage.h"
#include "wizard/pages/fmuINN.h"
#include "wizard/pages/fmuOFDExchangeState.h"
#include "wizard/pages/fmuOFDParams.h"
#include "wizard/pages/fmuRNDISParams.h"
#include "wizard/pages/fmuSearchDevice.h"
#include "wizard/pages/fmuSelectClientType.h"
#include "wizard/pages/fmuSelectNetType.h"
#include "wizard/pages/fmuSelectPortType.h"
#include "wizard/pages/fmuSelectWorkType.h"
#include "wizard/pages/fmuSerial.h"
#include "wizard/pages/fmuTCPParams.h"
#include "wizard/pages/fmuUserParams.h"
#include "wizard/pages/fmuWiFiParams.h"
#include "wizard/pages/fmuWorkMode.h"
#include "wizard/report/fmuFiscalizationBefore.h"
#include "wizard/report/fmuFiscalizationInfo.h"
#include "wizard/x5/fmuKKTParamsX5.h"
#include "wizard/x5/fmuOpenRegParamsX5.h"
#include "wizard/x5/fmuRegParamsX5.h"

#include <array>

namespace wizard {

namespace {

// One instantiation per page type; the page is returned without a parent, and the caller takes it
// over, as the main window does by adding it to its stacked site.
template <class Page>
TParamPage *makePage()
{
    return new Page;
}

// One line per page, in the wizard's fixed order.
constexpr auto Pages = std::to_array<TPageMaker>({
    {&makePage<TfmConnectDevice>},
    {&makePage<TfmSearchDevice>},
    {&makePage<TfmSelectWorkType>},
    {&makePage<TfmSelectClientType>},
    {&makePage<TfmEnterSerial>},
    {&makePage<TfmOFDParams>},
    {&makePage<TfmUserParams>},
    // The largest page: its size is the window's.
    {.Make = &makePage<TfmWorkMode>, .BuiltAtStart = true},
    {&makePage<TfmINN>},
    {&makePage<TfmFiscalizationBefore>},
    {&makePage<TfmFiscalizationInfo>},
    {&makePage<TfmSelectNetType>},
    {&makePage<TfmEthernetParams>},
    {&makePage<TfmRNDISParams>},
    {&makePage<TfmWiFiParams>},
    {&makePage<TfmCheckRNDIS>},
    {&makePage<TfmOFDExchangeState>},
    {&makePage<TfmFinalMessage>},
    {&makePage<TfmSelectPortType>},
    {&makePage<TfmTCPParams>},
    {&makePage<TfmCheckEthernet>},
    {&makePage<TfmBeforeCloseFN>},
    {&makePage<TfmFFD>},
    {&makePage<TfmCloseFN>},
    {&makePage<TfmKKTParamsX5>},
    {&makePage<TfmOpenRegParamsX5>},
    {&makePage<TFmCheckStatusBeforeCloseFN>},
    {&makePage<TfmRegParamsX5>},
    {&makePage<TfmCalculationStateReport>},
    {&makePage<TFmCheckStatusBeforeRegistration>},
    {&makePage<TFmCheckStatusBeforeReRegistration>},
});

} // namespace

// The span views the static array, so it stays valid for the whole program and each call yields
// the same 31 makers in the same order.
std::span<const TPageMaker> WizardPageMakers()
{
    return Pages;
}

} // namespace wizard
