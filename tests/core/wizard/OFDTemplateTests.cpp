/*
 * Tests the OFD template XML and the template folder helpers. Writing values and reading them back
 * must give the same values. Reading tolerates comments, unknown elements and repeated elements.
 * It refuses malformed, DTD-bearing and too deeply nested documents with an Exception.
 * sampleValues supplies one full record, and writeFile drops raw bytes into a temporary folder.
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
    // The name holds a quote, angle brackets and an ampersand, so the round trip only passes if
    // the writer escapes them. The seventh field is empty to cover an empty element.
    return {QStringLiteral("connect.ofd.example"), QStringLiteral("21101"), QStringLiteral("ООО \"ОФД\" <&>"),
            QStringLiteral("ofd.example.ru"),      QStringLiteral("7704211201"), QStringLiteral("www.nalog.gov.ru"),
            QString(),                             QStringLiteral("2000"),       QStringLiteral("a@b.ru")};
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // ASSERT_TRUE in a void helper only returns from the helper, so a failed open skips the write
    // while the calling test carries on.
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
    EXPECT_LT(xml.indexOf("<OFDServer>"), xml.indexOf("<SenderEmail>")) << "the elements in their order";
    EXPECT_EQ(ReadOFDTemplate(xml), values);
    EXPECT_EQ(ReadOFDTemplate(WriteOFDTemplate(TOFDValues{})), TOFDValues{}) << "empty values too";
    TOFDValues blanks;
    // Leading and trailing blanks, a tab and CR LF must all survive, so the reader may neither
    // trim nor normalize element text. "]]>" covers text that would end a CDATA section.
    blanks.OFDName = QStringLiteral("  a\tb\r\nc  ");
    blanks.OFDUrl = QStringLiteral("]]>");
    EXPECT_EQ(ReadOFDTemplate(WriteOFDTemplate(blanks)), blanks) << "blanks and line ends kept as typed";
}

TEST(OFDTemplateFormat, ReadingCases)
{
    const TOFDValues onlyName{{}, {}, QStringLiteral("ОФД"), {}, {}, {}, {}, {}, {}};
    // The reader skips the declaration and comment and ignores the unknown element. For the
    // repeated OFDName it keeps the first value. A root other than OFDParams gives nullopt instead
    // of an error.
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
    // The reader refuses any DOCTYPE, whether it declares an internal entity, names an external
    // one or nests entity expansions. It also refuses an undeclared entity, a missing closing tag
    // and empty input.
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
    // A folder that does not exist lists as empty rather than throwing.
    EXPECT_TRUE(OFDTemplateFiles(folder.filePath(QStringLiteral("missing"))).isEmpty());
    for (const char *name : {"a.xml", "ЯРУС (ОФД-Я).xml", "b.xml", "notes.txt"})
        writeFile(folder.filePath(QString::fromUtf8(name)), WriteOFDTemplate(sampleValues()));
    QDir(folder.path()).mkdir(QStringLiteral("sub.xml"));
    const QStringList files = OFDTemplateFiles(folder.path());
    // Only the three .xml files count; notes.txt and the folder named sub.xml are left out.
    ASSERT_EQ(files.size(), 3) << "xml files only, no folders";
    // The template name is the file name without .xml. This name comes first, ahead of a.xml and
    // b.xml.
    EXPECT_EQ(OFDTemplateName(files.first()), QStringLiteral("ЯРУС (ОФД-Я)"));
}

TEST(OFDTemplateFolderFiles, SavesWhereTheUserChooses)
{
    QTemporaryDir root;
    const QString templates = root.filePath(QStringLiteral("Templates"));
    const QString elsewhere = root.filePath(QStringLiteral("Документы"));
    QDir().mkpath(templates);
    QDir().mkpath(elsewhere);
    // A chosen name without .xml gets the suffix, while one that has it keeps it. "../outside"
    // resolves to the parent of Templates.
    const struct {
        QString chosen;
        QString saved;
    } cases[] = {{QDir(templates).filePath(QStringLiteral("Мой ОФД")), QDir(templates).filePath(QStringLiteral("Мой ОФД.xml"))},
                 {QDir(elsewhere).filePath(QStringLiteral("копия.xml")), QDir(elsewhere).filePath(QStringLiteral("копия.xml"))},
                 {QDir(templates).filePath(QStringLiteral("../outside")), root.filePath(QStringLiteral("outside.xml"))}};
    for (const auto &c : cases) {
        SaveOFDTemplateFile(c.chosen, sampleValues());
        EXPECT_EQ(LoadOFDTemplateFile(c.saved), sampleValues()) << c.chosen.toStdString();
    }
    EXPECT_THROW(SaveOFDTemplateFile(root.filePath(QStringLiteral("missing/x.xml")), sampleValues()), Exception)
        << "a folder that is not there is an error, not a silent loss";
}

TEST(OFDTemplateFormat, DeeplyNestedTemplatesAreRefusedWithoutExhaustingTheStack)
{
    // 60000 levels would run out of stack if nesting were unbounded, and 200 shows the limit lies
    // below that as well. Both depths must fail with a message containing "вложен".
    for (const int depth : {60000, 200}) {
        QByteArray xml = "<OFDParams><OFDName>";
        for (int i = 0; i < depth; ++i)
            xml += "<a>";
        for (int i = 0; i < depth; ++i)
            xml += "</a>";
        xml += "</OFDName></OFDParams>";
        try {
            ReadOFDTemplate(xml);
            ADD_FAILURE() << depth << " nested elements were read";
        } catch (const Exception &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("вложен"))) << e.message().toStdString();
        }
    }
    // Text inside a shallow inner element joins its parent's text: "a" and "c" give "ac".
    EXPECT_EQ(ReadOFDTemplate("<OFDParams><OFDName>a<b>c</b></OFDName></OFDParams>")->OFDName, QStringLiteral("ac"))
        << "shallow inner elements still give their text";
}
