#pragma once

#include "core/wizard/ParamPageClass.h"

#include <array>

// The wizard's page classes by name, so that a page can name the next step before that step's class is
// built: a class without a page in the list leads to the first page, as any class not found does.
namespace wizard::PageClasses {

inline constexpr TParamPageClass ConnectDevice{"wizard::TfmConnectDevice"};
inline constexpr TParamPageClass SearchDevice{"wizard::TfmSearchDevice"};
inline constexpr TParamPageClass SelectWorkType{"wizard::TfmSelectWorkType"};
inline constexpr TParamPageClass SelectClientType{"wizard::TfmSelectClientType"};
inline constexpr TParamPageClass EnterSerial{"wizard::TfmEnterSerial"};
inline constexpr TParamPageClass OFDParams{"wizard::TfmOFDParams"};
inline constexpr TParamPageClass UserParams{"wizard::TfmUserParams"};
inline constexpr TParamPageClass WorkMode{"wizard::TfmWorkMode"};
inline constexpr TParamPageClass INN{"wizard::TfmINN"};
inline constexpr TParamPageClass FiscalizationBefore{"wizard::TfmFiscalizationBefore"};
inline constexpr TParamPageClass FiscalizationInfo{"wizard::TfmFiscalizationInfo"};
inline constexpr TParamPageClass SelectNetType{"wizard::TfmSelectNetType"};
inline constexpr TParamPageClass EthernetParams{"wizard::TfmEthernetParams"};
inline constexpr TParamPageClass RNDISParams{"wizard::TfmRNDISParams"};
inline constexpr TParamPageClass WiFiParams{"wizard::TfmWiFiParams"};
inline constexpr TParamPageClass CheckRNDIS{"wizard::TfmCheckRNDIS"};
inline constexpr TParamPageClass OFDExchangeState{"wizard::TfmOFDExchangeState"};
inline constexpr TParamPageClass FinalMessage{"wizard::TfmFinalMessage"};
inline constexpr TParamPageClass SelectPortType{"wizard::TfmSelectPortType"};
inline constexpr TParamPageClass TCPParams{"wizard::TfmTCPParams"};
inline constexpr TParamPageClass CheckEthernet{"wizard::TfmCheckEthernet"};
inline constexpr TParamPageClass BeforeCloseFN{"wizard::TfmBeforeCloseFN"};
inline constexpr TParamPageClass FFD{"wizard::TfmFFD"};
inline constexpr TParamPageClass CloseFN{"wizard::TfmCloseFN"};
inline constexpr TParamPageClass KKTParamsX5{"wizard::TfmKKTParamsX5"};
inline constexpr TParamPageClass OpenRegParamsX5{"wizard::TfmOpenRegParamsX5"};
inline constexpr TParamPageClass CheckStatus{"wizard::TfmCheckStatus"};
inline constexpr TParamPageClass CheckStatusBeforeCloseFN{"wizard::TFmCheckStatusBeforeCloseFN"};
inline constexpr TParamPageClass RegParamsX5{"wizard::TfmRegParamsX5"};
inline constexpr TParamPageClass CalculationStateReport{"wizard::TfmCalculationStateReport"};
inline constexpr TParamPageClass CheckStatusBeforeRegistration{"wizard::TFmCheckStatusBeforeRegistration"};
inline constexpr TParamPageClass CheckStatusBeforeReRegistration{"wizard::TFmCheckStatusBeforeReRegistration"};

// Every named class, for the check that each page of the list is named here under its own name.
inline constexpr std::array All = {
    ConnectDevice, SearchDevice, SelectWorkType, SelectClientType, EnterSerial, OFDParams, UserParams, WorkMode,
    INN, FiscalizationBefore, FiscalizationInfo, SelectNetType, EthernetParams, RNDISParams, WiFiParams,
    CheckRNDIS, OFDExchangeState, FinalMessage, SelectPortType, TCPParams, CheckEthernet, BeforeCloseFN, FFD,
    CloseFN, KKTParamsX5, OpenRegParamsX5, CheckStatus, CheckStatusBeforeCloseFN, RegParamsX5,
    CalculationStateReport, CheckStatusBeforeRegistration, CheckStatusBeforeReRegistration};

} // namespace wizard::PageClasses
