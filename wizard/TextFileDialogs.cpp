#include "wizard/TextFileDialogs.h"

#include <QFileDialog>

namespace wizard {

namespace {

TextFileChooser &chooser()
{
    static TextFileChooser instance;
    return instance;
}

QString runDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &proposedName)
{
    if (chooser())
        return chooser()(mode == QFileDialog::AcceptSave, proposedName);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("*.txt (*.txt)"), QStringLiteral("*.* (*)")});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString ChooseTextFileToSave(QWidget *parent, const QString &proposedName)
{
    return runDialog(parent, QFileDialog::AcceptSave, proposedName);
}

QString ChooseTextFileToOpen(QWidget *parent)
{
    return runDialog(parent, QFileDialog::AcceptOpen, {});
}

void SetTextFileChooser(TextFileChooser newChooser)
{
    chooser() = std::move(newChooser);
}

} // namespace wizard
