#include "wizard/TextFileDialogs.h"

#include "toolkit/Prompts.h"

#include <QFileInfo>

namespace wizard {

namespace {

const QString TextFileFilter = QStringLiteral("*.txt (*.txt);;*.* (*)");

// The dialog adds the text suffix to a typed name (and asks before replacing that file); a name that
// comes back without one still gets it.
QString withTextSuffix(const QString &fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    return fileName + QStringLiteral(".txt");
}

} // namespace

QString ChooseTextFileToSave(QWidget *parent, const QString &proposedName)
{
    return withTextSuffix(PromptSaveFile(parent, proposedName, TextFileFilter, {}, QStringLiteral("txt")));
}

QString ChooseTextFileToOpen(QWidget *parent)
{
    return PromptOpenFile(parent, {}, TextFileFilter);
}

} // namespace wizard
