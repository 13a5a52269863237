#include "driver/CommandCodes.h"
#include "driver/emulator/DocumentText.h"
#include "driver/emulator/EmulatorOperations.h"
#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/TagEncoding.h"

using namespace Emulator;

namespace {

constexpr int CompositeTagType = 8;

// Prints a stored document from the FN archive and hands its text back as well.
int32_t fnPrintDocument(OperationContext &ctx)
{
    if (const int32_t result = ctx.sendCommand(Command::PrintDocument))
        return result;
    const std::optional<QString> text = requestedDocumentText(ctx);
    if (!text)
        return ResultCodes::FNNoData;
    for (const QString &line : text->split(QStringLiteral("\r\n")))
        print(ctx, line);
    model(ctx).tape.cut(false);
    ctx.props.set<ZelfaProperty::StringForPrinting>(*text);
    return ResultCodes::Ok;
}

// Encodes a tag in the driver without sending it: a composite one from FNBeginSTLVTag and FNAddTag.
int32_t tagAsTlv(OperationContext &ctx)
{
    std::optional<QByteArray> tlv;
    if (ctx.props.get<ZelfaProperty::TagType>() == CompositeTagType)
        tlv = model(ctx).fiscal.takeComposite(ctx.props.get<ZelfaProperty::TagNumber>());
    else
        tlv = tagFromProperties(ctx);
    if (!tlv)
        return ResultCodes::InvalidParameters;
    ctx.props.set<ZelfaProperty::TLVDataHex>(QString::fromLatin1(tlv->toHex().toUpper()));
    return ResultCodes::Ok;
}

} // namespace

void registerFNDocumentOperations(OperationTable &table)
{
    table.add(ZelfaOperation::FNPrintDocument, fnPrintDocument);
    table.add(ZelfaOperation::GetTagAsTLV, tagAsTlv);
}
