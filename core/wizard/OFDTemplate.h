#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace wizard {

// The nine OFD values of the page and of a template, as the edits hold them.
struct TOFDValues
{
    QString OFDServer;
    QString OFDPort;
    QString OFDName;
    QString OFDUrl;
    QString INNOFD;
    QString TaxOfficeURL;
    QString ServerKM;
    QString PortKM;
    QString SenderEmail;

    bool operator==(const TOFDValues &) const = default;
};

// Reads a template: no value when the root element is not OFDParams; a missing element reads as empty.
// Raises Exception for text that is not well-formed XML, for a document type declaration and for elements
// nested too deep.
std::optional<TOFDValues> ReadOFDTemplate(const QByteArray &xml);
// The template as indented UTF-8 XML with the nine elements in their order.
QByteArray WriteOFDTemplate(const TOFDValues &values);

// The folder the templates lie in (TestZelfa is created when missing, the rest is not).
QString OFDTemplateFolder();
// The full names of the folder's *.xml files; the last one named with "ЯРУС (ОФД-Я)" comes first.
QStringList OFDTemplateFiles(const QString &folder);
// The template's name in the list: its file name without folder and extension.
QString OFDTemplateName(const QString &fileName);

std::optional<TOFDValues> LoadOFDTemplateFile(const QString &fileName);
// Saves where the user chose, adding ".xml" when the name lacks it.
void SaveOFDTemplateFile(const QString &fileName, const TOFDValues &values);

} // namespace wizard
