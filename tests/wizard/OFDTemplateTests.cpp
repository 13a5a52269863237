/*
 * Tests the OFD template format and its folder helpers. WriteOFDTemplate turns a TOFDValues into
 * indented UTF-8 XML, and ReadOFDTemplate parses it back. ReadOFDTemplate gives nullopt when the
 * root isn't OFDParams, and throws Exception for malformed input or any DOCTYPE. The folder tests
 * list the .xml files with a preferred operator first, and save and load files only under a given
 * folder.
 */
#include "core/wizard/OFDTemplate.h"

#include "driver/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wizard;

namespace {

TOFDValues sampleValues()
{
    // The name holds quotes, angle brackets and an ampersand, and one of the nine fields is left
    // empty, so a round trip exercises both escaping and empty elements.
    return {QStringLiteral("connect.ofd.example"), QStringLiteral("21101"), QStringLiteral("ООО \"ОФД\" <&>"),
            QStringLiteral("ofd.example.ru"),      QStringLiteral("7704211201"), QStringLiteral("www.nalog.gov.ru"),
            QString(),                             QStringLiteral("2000"),       QStringLiteral("a@b.ru")};
}

void writeFile(const QString &path, const QByteArray &data)
{
    // An ASSERT failure inside this void helper returns only from the helper, and the calling test
    // carries on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

} // namespace

TEST(OFDTemplateFormat, WrittenTemplateReadsBackExactly)
{
    const TOFDValues values = sampleValues();
    const QByteArray xml = WriteOFDTemplate(values);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << xml.constData();
    EXPECT_TRUE(xml.contains("\n    <OFDServer>connect.ofd.example</OFDServer>")) << "indented";
    // The server element must be written before the email element, as the order of the fields
    // requires.
    EXPECT_LT(xml.indexOf("<OFDServer>"), xml.indexOf("<SenderEmail>")) << "the elements in their order";
    EXPECT_EQ(ReadOFDTemplate(xml), values);
    // All-empty values must read back as empty, so an empty element counts as an empty string.
    EXPECT_EQ(ReadOFDTemplate(WriteOFDTemplate(TOFDValues{})), TOFDValues{}) << "empty values too";
    TOFDValues blanks;
    blanks.OFDName = QStringLiteral("  a\tb\r\nc  ");
    blanks.OFDUrl = QStringLiteral("]]>");
    // Leading and trailing blanks, a tab, CR LF and the text "]]>" must come back unchanged.
    EXPECT_EQ(ReadOFDTemplate(WriteOFDTemplate(blanks)), blanks) << "blanks and line ends kept as typed";
}

TEST(OFDTemplateFormat, ReadingCases)
{
    // The first two cases expect this result: the XML declaration, comments and unknown elements
    // are skipped, and when an element repeats, its first value is kept. A different root element
    // gives nullopt rather than an exception.
    const TOFDValues onlyName{{}, {}, QStringLiteral("ОФД"), {}, {}, {}, {}, {}, {}};
    const struct {
        const char *xml;
        std::optional<TOFDValues> values;
    } cases[] = {
        {"<OFDParams><OFDName>ОФД</OFDName></OFDParams>", onlyName},
        {"<?xml version=\"1.0\"?><!-- c --><OFDParams><Unknown>1</Unknown><OFDName>ОФД</OFDName>"
         "<OFDName>second</OFDName></OFDParams>",
         onlyName},
        {"<Other><OFDName>ОФД</OFDName></Other>", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadOFDTemplate(QByteArray(c.xml)), c.values) << c.xml;
}

TEST(OFDTemplateFormat, MalformedAndDeclaredDocumentsAreRefused)
{
    // An unclosed element, empty input, an undeclared entity, a declared internal entity, an
    // external DOCTYPE and nested entity declarations must all throw Exception. Declared entities
    // are refused, not expanded.
    const char *refused[] = {
        "<OFDParams><OFDName>x</OFDParams>",
        "",
        "<OFDParams>&unknown;</OFDParams>",
        "<!DOCTYPE OFDParams [<!ENTITY e \"x\">]><OFDParams><OFDName>&e;</OFDName></OFDParams>",
        "<!DOCTYPE OFDParams SYSTEM \"file:///etc/passwd\"><OFDParams/>",
        "<!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><l>&b;</l>",
    };
    for (const char *xml : refused)
        EXPECT_THROW(ReadOFDTemplate(QByteArray(xml)), Exception) << xml;
}

TEST(OFDTemplateFolderFiles, ListingPutsThePreferredOperatorFirst)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A folder that doesn't exist lists as empty instead of failing.
    EXPECT_TRUE(OFDTemplateFiles(folder.filePath(QStringLiteral("missing"))).isEmpty());
    for (const char *name : {"a.xml", "ЯРУС (ОФД-Я).xml", "b.xml", "notes.txt"})
        writeFile(folder.filePath(QString::fromUtf8(name)), WriteOFDTemplate(sampleValues()));
    // A folder named like an XML file must not be listed.
    QDir(folder.path()).mkdir(QStringLiteral("sub.xml"));
    // Only the three .xml files count, which excludes notes.txt and the sub.xml folder. The
    // preferred operator's file comes first even though a.xml precedes it by name. OFDTemplateName
    // gives the file name without its folder and extension.
    const QStringList files = OFDTemplateFiles(folder.path());
    ASSERT_EQ(files.size(), 3) << "xml files only, no folders";
    EXPECT_EQ(OFDTemplateName(files.first()), QStringLiteral("ЯРУС (ОФД-Я)"));
}

TEST(OFDTemplateFolderFiles, SavesOnlyInsideTheFolderUnderASafeName)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Templates"));
    // The name is given without an extension, so the file is saved with ".xml" appended, and it
    // loads back equal to what was saved.
    SaveOFDTemplateFile(folder, QDir(folder).filePath(QStringLiteral("Мой ОФД")), sampleValues());
    const QString saved = QDir(folder).filePath(QStringLiteral("Мой ОФД.xml"));
    EXPECT_EQ(LoadOFDTemplateFile(saved), sampleValues()) << "saved with the default extension and read back";

    // Each of these names is refused by OFDTemplatePath: parent references, a leading dot, either
    // slash, a wildcard, an empty name and a line break.
    const char *unsafe[] = {"../evil", "..", ".hidden", "a/b", "a\\b", "name*", "", "x\ny"};
    for (const char *name : unsafe)
        EXPECT_THROW(OFDTemplatePath(folder, QString::fromUtf8(name)), Exception) << name;
    // Paths outside the folder throw, whether given directly or through "..", and afterwards no
    // file exists there.
    EXPECT_THROW(SaveOFDTemplateFile(folder, root.filePath(QStringLiteral("outside.xml")), sampleValues()), Exception);
    EXPECT_THROW(SaveOFDTemplateFile(folder, QDir(folder).filePath(QStringLiteral("../outside.xml")), sampleValues()),
                 Exception);
    EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("outside.xml")))) << "nothing written outside";
}
