/*
 * Keeps the nine OFD values of the page in small XML templates under the root element OFDParams.
 * Reading takes two passes: checkStructure first walks the raw bytes to refuse a document type
 * declaration and too-deep nesting, then a second reader takes the values of the first root
 * element by name through the Elements table. Writing uses the same table, so the reader and the
 * writer get their element names from one place. The file helpers find the template folder, list
 * its files with the preferred template first, load with a size cap and save through QSaveFile.
 */
#include "core/wizard/OFDTemplate.h"

#include "core/FileUtils.h"
#include "driver/Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>

namespace wizard {

namespace {

constexpr auto RootElement = QLatin1StringView("OFDParams");
// The largest template in bytes, 1 MiB, passed to ReadFileData when loading.
constexpr qint64 MaxTemplateSize = 1024 * 1024;
// A template is two levels deep; the text of a value element is gathered recursively, so deeper files are refused.
constexpr int MaxElementDepth = 32;
// Matched as part of a file name in OFDTemplateFiles, not as the whole name.
const QString PreferredTemplate = QStringLiteral("ЯРУС (ОФД-Я)");
const QString TemplateExtension = QStringLiteral(".xml");

// The nine elements in the file's order and the value each holds.
struct TElement
{
    const char *Name;
    QString TOFDValues::*Value;
};
// The table order is the order written; reading matches by name, so a file may list the elements
// in any order.
const std::array<TElement, 9> Elements = {{
    {"OFDServer", &TOFDValues::OFDServer},
    {"OFDPort", &TOFDValues::OFDPort},
    {"OFDName", &TOFDValues::OFDName},
    {"OFDUrl", &TOFDValues::OFDUrl},
    {"INNOFD", &TOFDValues::INNOFD},
    {"TaxOfficeURL", &TOFDValues::TaxOfficeURL},
    {"ServerKM", &TOFDValues::ServerKM},
    {"PortKM", &TOFDValues::PortKM},
    {"SenderEmail", &TOFDValues::SenderEmail},
}};

// Turns the reader's current error into an Exception that names its line and column.
Exception xmlError(const QXmlStreamReader &reader)
{
    return Exception(QStringLiteral("Ошибка в шаблоне (строка %1, позиция %2): %3")
                         .arg(reader.lineNumber())
                         .arg(reader.columnNumber())
                         .arg(reader.errorString()));
}

// Reads the root's direct children until the root's end tag, where readNextStartElement returns
// false. An unknown name is skipped with its whole subtree, and a repeated name keeps its first
// value, so a second OFDPort is skipped. The text of nested children is joined into the value.
void readRootChildren(QXmlStreamReader &reader, TOFDValues &values)
{
    QStringList seen;
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        const auto element = std::find_if(Elements.begin(), Elements.end(),
                                          [&name](const TElement &e) { return name == QLatin1String(e.Name); });
        if (element == Elements.end() || seen.contains(name)) {
            reader.skipCurrentElement();
            continue;
        }
        seen << name;
        values.*(element->Value) = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
}

// A carriage return written as itself would come back as a line feed: it goes as a character reference.
void writeValueElement(QXmlStreamWriter &writer, QLatin1StringView name, const QString &value)
{
    writer.writeStartElement(name);
    // For example "a\rb" is written as a, then the reference &#13;, then b.
    const QStringList pieces = value.split(u'\r');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#13"));
        writer.writeCharacters(pieces.at(i));
    }
    writer.writeEndElement();
}

// Walks the whole document once without recursion, before anything expands or recurses: refuses a
// document type declaration (it could declare entities) and elements nested deeper than the bound.
void checkStructure(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    // A parse error ends this loop without a message; the second reader in ReadOFDTemplate meets
    // the same error and reports it.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            throw Exception(QStringLiteral("Шаблон с объявлением типа документа не поддерживается"));
        // Depth counts the start elements still open, so the 33rd nested level throws.
        if (token == QXmlStreamReader::StartElement && ++depth > MaxElementDepth)
            throw Exception(QStringLiteral("Шаблон отклонен: элементы вложены глубже %1 уровней").arg(MaxElementDepth));
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
}

} // namespace

std::optional<TOFDValues> ReadOFDTemplate(const QByteArray &xml)
{
    checkStructure(xml);
    // A new reader starts again from the first byte once the check has passed.
    QXmlStreamReader reader(xml);
    std::optional<TOFDValues> result;
    bool rootSeen = false;
    // The loop runs to the end, so an error after the root, such as trailing malformed text, still
    // raises below even when values were read.
    while (!reader.atEnd()) {
        reader.readNext();
        // Only the first start element counts as the root; any later ones are passed over.
        if (reader.tokenType() != QXmlStreamReader::StartElement || rootSeen)
            continue;
        rootSeen = true;
        // A first element with another name is skipped whole, so the result stays empty.
        if (reader.name() != RootElement) {
            reader.skipCurrentElement();
            continue;
        }
        TOFDValues values;
        readRootChildren(reader, values);
        result = values;
    }
    if (reader.hasError())
        throw xmlError(reader);
    return result;
}

QByteArray WriteOFDTemplate(const TOFDValues &values)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    // Writes the XML declaration with version 1.0 before the root.
    writer.writeStartDocument(QStringLiteral("1.0"));
    writer.writeStartElement(RootElement);
    for (const TElement &element : Elements)
        writeValueElement(writer, QLatin1String(element.Name), values.*(element.Value));
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

QString OFDTemplateFolder()
{
    const QDir data(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    // The returned Orvena/Templates subfolder may not exist yet, and listing a missing folder
    // gives no files.
    data.mkpath(QStringLiteral("TestZelfa"));
    return data.filePath(QStringLiteral("TestZelfa/Orvena/Templates"));
}

QStringList OFDTemplateFiles(const QString &folder)
{
    const QDir dir(folder);
    QStringList files;
    // Files come in the order the folder gives them; only *.xml entries that are files are listed.
    for (const QFileInfo &info : dir.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Unsorted))
        files << info.absoluteFilePath();
    qsizetype preferred = -1;
    // The last matching file wins: for [a, P1, b, P2] where P1 and P2 match, P2 moves to the
    // front, giving [P2, a, P1, b].
    for (qsizetype i = 0; i < files.size(); ++i)
        if (QFileInfo(files.at(i)).fileName().contains(PreferredTemplate))
            preferred = i;
    // A match already at index 0 stays put; the other files keep their relative order.
    if (preferred > 0)
        files.move(preferred, 0);
    return files;
}

QString OFDTemplateName(const QString &fileName)
{
    // completeBaseName drops only the last suffix, so "x.v2.xml" shows as "x.v2".
    return QFileInfo(fileName).completeBaseName();
}

std::optional<TOFDValues> LoadOFDTemplateFile(const QString &fileName)
{
    // Reads at most MaxTemplateSize bytes through ReadFileData and parses them as a template,
    // giving no value when the root is another element.
    return ReadOFDTemplate(ReadFileData(fileName, MaxTemplateSize));
}

void SaveOFDTemplateFile(const QString &fileName, const TOFDValues &values)
{
    // The extension check ignores case, so "tpl.XML" is kept as it is.
    const QString path = fileName.endsWith(TemplateExtension, Qt::CaseInsensitive) ? fileName : fileName + TemplateExtension;
    QSaveFile file(path);
    const QByteArray xml = WriteOFDTemplate(values);
    // QSaveFile writes to a temporary file and replaces the target only on commit; a failed open,
    // a short write or a failed commit leaves the old file and raises with the path and the error
    // text.
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size() || !file.commit())
        throw Exception(QStringLiteral("Не удалось записать файл \"%1\": %2").arg(path, file.errorString()));
}

} // namespace wizard
