#include "driver/emulator/DocumentText.h"

#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/Tlv.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

using namespace Emulator;

namespace {

QString entryText(const Tlv::Entry &entry)
{
    // Tags of the fiscal data format whose values are text.
    static const QSet<uint16_t> textTags = {1008, 1009, 1013, 1016, 1017, 1018, 1021, 1026, 1030, 1037, 1041, 1044,
                                            1046, 1048, 1060, 1117, 1187, 1191, 1192, 1203, 1222, 1226};
    return textTags.contains(entry.tag) ? Tlv::decodeText(entry.value) : QString::number(Tlv::number(entry.value));
}

// Documents nest a structure one or two levels deep; a stored document is outside input all the same, and
// nesting as deep as its length allows would overflow the stack. Deeper structures show as plain values.
constexpr int MaxStructureDepth = 8;

void appendEntries(QStringList &lines, const std::vector<Tlv::Entry> &entries, bool showTag, int depth)
{
    for (const Tlv::Entry &entry : entries) {
        const QString indent(depth * 2, QLatin1Char(' '));
        const QString prefix = showTag ? QStringLiteral("%1(%2)").arg(indent).arg(entry.tag) : indent + QString::number(entry.tag);
        if (entry.tag == 1059 && depth < MaxStructureDepth) {
            lines << prefix + QStringLiteral(":");
            appendEntries(lines, Tlv::parse(entry.value), showTag, depth + 1);
        } else {
            lines << prefix + QStringLiteral(": ") + entryText(entry);
        }
    }
}

} // namespace

std::optional<QString> requestedDocumentText(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    int number = ctx.props.get<ZelfaProperty::DocumentNumber>();
    if (ctx.props.get<ZelfaProperty::RequestDocumentType>() == 1) {
        const int registration = ctx.props.get<ZelfaProperty::RegistrationNumber>();
        const auto &registrations = m.fiscal.registrations();
        if (registration < 1 || registration > static_cast<int>(registrations.size()))
            return std::nullopt;
        number = registrations[static_cast<std::size_t>(registration - 1)].documentNumber;
    }
    const std::optional<FiscalDocument> document = m.fiscal.find(m.database(), number);
    if (!document)
        return std::nullopt;
    return documentText(*document, ctx.props.get<ZelfaProperty::ShowTagNumber>());
}

QString documentText(const FiscalDocument &document, bool showTagNumbers)
{
    QStringList lines;
    lines << QCoreApplication::translate("Emulator", "Документ №%1, тип %2").arg(document.number).arg(document.type);
    appendEntries(lines, Tlv::parse(document.tlv), showTagNumbers, 0);
    return lines.join(QStringLiteral("\r\n"));
}
