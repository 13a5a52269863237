#include "wizard/TextFileDialogs.h"

#include "shell/Prompts.h"

#include <QFileInfo>

namespace wizard {

namespace {

const QString TextFileFilter = QStringLiteral("*.txt (*.txt);;*.* (*)");

// A chosen name without a suffix gets the text one, as the dialog's default suffix did.
QString withTextSuffix(const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QStringLiteral(".txt");
}

} // namespace

QString ChooseTextFileToSave(QWidget *parent, const QString &proposedName)
{
    return withTextSuffix(PromptSaveFile(parent, proposedName, TextFileFilter));
}

QString ChooseTextFileToOpen(QWidget *parent)
{
    return PromptOpenFile(parent, {}, TextFileFilter);
}

} // namespace wizard
