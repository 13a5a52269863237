#include "wizard/TextFileDialogs.h"

#include "shell/Prompts.h"

#include <QFileInfo>

namespace wizard {

namespace {

const QString TextFileFilter = QStringLiteral("*.txt (*.txt);;*.* (*)");

} // namespace

QString ChooseTextFileToSave(QWidget *parent, const QString &proposedName)
{
    return WithDefaultSuffix(PromptSaveFile(parent, proposedName, TextFileFilter), QStringLiteral("txt"));
}

QString ChooseTextFileToOpen(QWidget *parent)
{
    return PromptOpenFile(parent, {}, TextFileFilter);
}

QString WithDefaultSuffix(const QString &fileName, const QString &suffix)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QLatin1Char('.') + suffix;
}

} // namespace wizard
