// The chain's registration parameters file as any bytes: the reader either fills the record or raises
// the program's error; a record it read must survive the report writer and reader unchanged.
#include "core/wizard/untRegParams.h"
#include "core/wizard/X5File.h"
#include "driver/Exceptions.h"
#include "fuzz/FuzzRequire.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(size));
    const QStringList lines = wizard::DecodeX5Text(data);
    TRegParams params;
    try {
        wizard::ParseX5RegParams(params, lines);
    } catch (const Exception &) {
        return 0;
    }
    require(params.TaxSystem != 0 && (params.TaxSystem & (params.TaxSystem - 1)) == 0 && params.TaxSystem < 64);
    require(params.Agent < 16);
    require(params.OFDPort >= 1 && params.OFDPort <= 65535);
    const QStringList report = wizard::X5RegReportLines(params);
    QByteArray encoded;
    try {
        encoded = wizard::EncodeX5Text(report);
    } catch (const Exception &) {
        return 0;
    }
    require(wizard::DecodeX5Text(encoded) == report);
    return 0;
}
