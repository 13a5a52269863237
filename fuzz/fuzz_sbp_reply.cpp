// A processing service's reply as any bytes: each reply record either reads it or raises the reply error;
// a field the reader keeps holds what the JSON gave.
#include "core/norbix/SbpTypes.h"
#include "fuzz/FuzzRequire.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

namespace {


// Runs one reply type's FromJson on the bytes; only ESbpReplyError counts as a refusal, so any
// other exception escapes and the fuzzer reports it as a crash.
template <class TReply>
bool parses(const QByteArray &data, TReply &reply)
{
    try {
        reply.FromJson(data);
        return true;
    } catch (const ESbpReplyError &) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(size));
    // Taken once up front: a reply that parses must have come from a JSON object.
    const bool isObject = QJsonDocument::fromJson(data).isObject();

    TSbpGetPayStatusResp status;
    if (parses(data, status)) {
        require(isObject);
        require(status.rawData == QString::fromUtf8(data));
        // The status field counts as present unless it is missing or JSON null, and only a present
        // status has a description.
        const QJsonValue raw = QJsonDocument::fromJson(data).object().value(QLatin1String("status"));
        require(status.status.HasValue == !(raw.isUndefined() || raw.isNull()));
        require(status.StatusDesc().isEmpty() == !status.status.HasValue);
    }
    // These three replies need only avoid crashing or throwing anything but the reply error.
    TSbpRefundResp refund;
    parses(data, refund);
    TSbpAuthorizeResp authorize;
    parses(data, authorize);
    TSbpGetProcessingInfos infos;
    // Every setting that carries a type enum must name it as non-empty text.
    if (parses(data, infos) && infos.processingInfos.HasValue)
        for (const TSbpProcessingInfo &info : infos.processingInfos.Value)
            if (info.settings.HasValue)
                for (const TSbpProcessingSetting &setting : info.settings.Value)
                    if (setting.settingTypeEnum.HasValue)
                        require(!setting.SettingTypeAsString().isEmpty());
    return 0;
}
