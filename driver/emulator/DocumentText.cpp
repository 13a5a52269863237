/*
 * Renders a stored fiscal document as readable text lines. requestedDocumentText picks the
 * document number from the properties, looks the document up in the fiscal storage and hands it to
 * documentText. documentText writes a heading and walks the parsed TLV entries through
 * appendEntries, which recurses into structure tags.
 */
#include "driver/emulator/DocumentText.h"

#include "driver/emulator/OperationHelpers.h"
#include "driver/emulator/TagFormat.h"
#include "driver/emulator/Tlv.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Emulator;

namespace {

void appendEntries(QStringList &lines, const std::vector<Tlv::Entry> &entries, bool showTag, int depth)
{
    for (const Tlv::Entry &entry : entries) {
        const QString indent(depth * 2, QLatin1Char(' '));
        // With tag numbers shown the tag is bracketed, as in "(N): value"; otherwise the bare
        // number starts the line.
        const QString prefix = showTag ? QStringLiteral("%1(%2)").arg(indent).arg(entry.tag) : indent + QString::number(entry.tag);
        // A structure tag is expanded only below MaxStructureDepth and only when its value parses
        // whole. Otherwise it prints as one value line through tagValueText.
        const std::optional<std::vector<Tlv::Entry>> members =
            tagFormat(entry.tag) == TagFormat::Structure && depth < MaxStructureDepth ? Tlv::parseWhole(entry.value)
                                                                                      : std::nullopt;
        if (members) {
            lines << prefix + QStringLiteral(":");
            // Members are indented two more spaces per level.
            appendEntries(lines, *members, showTag, depth + 1);
        } else {
            lines << prefix + QStringLiteral(": ") + tagValueText(entry.tag, entry.value);
        }
    }
}

} // namespace

std::optional<QString> requestedDocumentText(OperationContext &ctx)
{
    DeviceModel &m = model(ctx);
    int number = ctx.props.get<ZelfaProperty::DocumentNumber>();
    // With RequestDocumentType 1, the registration number indexes the registration list from 1 and
    // its document number replaces DocumentNumber. A registration number of 0, or one past the end
    // of the list, answers nullopt.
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
