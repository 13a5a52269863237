/*
 * Routes every message box and file dialog through one replaceable presenter, kept in a
 * function-local static that starts as showDialog. The public Prompt functions each build a
 * TPrompt, set its kind and read one field of the answer: accepted for questions, fileName for
 * file dialogs. showDialog picks a Qt message box by kind, or hands file kinds to showFileDialog.
 * showFileDialog always uses Qt's own dialog with NameOnlyIconProvider, so listing a folder judges
 * files by name and does not read them.
 */
#include "toolkit/Prompts.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QMessageBox>
#include <QMimeDatabase>

namespace {

// Tells a listed file's type and icon from its name alone. Qt's own provider reads every file it lists to tell
// its type, and a program that closes a descriptor of the register's store loses its locks on it.
class NameOnlyIconProvider final : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;

    // Roots get the drive icon and folders the folder icon. A file tries the theme icon for its
    // MIME type, then the type's generic icon, then the plain file icon, so it always gets some
    // icon.
    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        if (info.isDir())
            return icon(Folder);
        const QMimeType mime = typeOf(info);
        return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), icon(File)));
    }

    // For a file, the MIME type's readable comment is shown, or the bare type name when the
    // comment is empty.
    QString type(const QFileInfo &info) const override
    {
        // Folders, drives and other entries are told apart without reading them.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType mime = typeOf(info);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }

private:
    static QMimeType typeOf(const QFileInfo &info)
    {
        // MatchExtension makes the database look only at the file name and never open the file,
        // which is the point of this provider.
        return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
};

// Qt's own file dialog, never the desktop's: a native one lists the folder with code we do not control.
TPromptAnswer showFileDialog(QWidget *parent, const TPrompt &prompt)
{
    // Declared first: the dialog's listing thread uses it until the dialog is gone.
    NameOnlyIconProvider icons;
    // prompt.text is passed as the dialog's directory argument: the start folder for opening, or
    // the proposed name for saving.
    QFileDialog dialog(parent, prompt.title, prompt.text, prompt.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    // Save mode accepts a typed name that does not exist yet and appends defaultSuffix when the
    // typed name has no extension; open mode accepts only one existing file.
    if (prompt.kind == TPromptKind::SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(prompt.defaultSuffix);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A cancelled dialog returns the default answer with an empty fileName, which callers read as
    // "cancelled".
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // accepted stays false even when a file was chosen, because file callers read only fileName
    // and selectedFilter; value(0) gives an empty name if the list is empty.
    return {false, dialog.selectedFiles().value(0), dialog.selectedNameFilter()};
}

// Both buttons are passed back through the references so the caller can set the default button and
// compare exec()'s result, e.g. okCancel gives Ok and Cancel and returns Ok|Cancel.
QMessageBox::StandardButtons questionButtons(const TPrompt &prompt, QMessageBox::StandardButton &positive,
                                             QMessageBox::StandardButton &negative)
{
    positive = prompt.okCancel ? QMessageBox::Ok : QMessageBox::Yes;
    negative = prompt.okCancel ? QMessageBox::Cancel : QMessageBox::No;
    return positive | negative;
}

TPromptAnswer showDialog(QWidget *parent, const TPrompt &prompt)
{
    switch (prompt.kind) {
    case TPromptKind::Error:
        QMessageBox::critical(parent, prompt.title, prompt.text);
        return {};
    case TPromptKind::Warning:
        QMessageBox::warning(parent, prompt.title, prompt.text);
        return {};
    case TPromptKind::Information:
        QMessageBox::information(parent, prompt.title, prompt.text);
        return {};
    case TPromptKind::Question: {
        QMessageBox::StandardButton positive = QMessageBox::NoButton;
        QMessageBox::StandardButton negative = QMessageBox::NoButton;
        QMessageBox box(prompt.warning ? QMessageBox::Warning : QMessageBox::Question, prompt.title, prompt.text,
                        questionButtons(prompt, positive, negative), parent);
        box.setDefaultButton(prompt.negativeIsDefault ? negative : positive);
        // exec() returns the button that closed the box, so accepted is true only for Yes or Ok.
        return {box.exec() == positive, {}};
    }
    case TPromptKind::OpenFile:
    case TPromptKind::SaveFile:
        return showFileDialog(parent, prompt);
    }
    // Reached only for a kind value outside the enumerators; the answer is empty.
    return {};
}

TPromptPresenter &presenterStorage()
{
    // Initialised on first use, so SetPromptPresenter works even before any prompt has been shown,
    // and a replacement stays until it is replaced again.
    static TPromptPresenter presenter = showDialog;
    return presenter;
}

TPromptAnswer present(QWidget *parent, const TPrompt &prompt)
{
    return presenterStorage()(parent, prompt);
}

} // namespace

void SetPromptPresenter(TPromptPresenter presenter)
{
    // An empty function brings back showDialog, so present() never calls an empty std::function.
    presenterStorage() = presenter ? std::move(presenter) : TPromptPresenter(showDialog);
}

void PromptError(QWidget *parent, const QString &title, const QString &message)
{
    // Fields not named keep their defaults from TPrompt.
    present(parent, {.kind = TPromptKind::Error, .title = title, .text = message});
}

void PromptWarning(QWidget *parent, const QString &title, const QString &message)
{
    present(parent, {.kind = TPromptKind::Warning, .title = title, .text = message});
}

void PromptInformation(QWidget *parent, const QString &title, const QString &message)
{
    present(parent, {.kind = TPromptKind::Information, .title = title, .text = message});
}

bool PromptQuestion(QWidget *parent, TPrompt question)
{
    // The question is taken by value, so setting its kind does not change the caller's copy.
    question.kind = TPromptKind::Question;
    return present(parent, question).accepted;
}

QString PromptOpenFile(QWidget *parent, const QString &folder, const QString &filter, const QString &title)
{
    // The folder goes in text, which showFileDialog uses as the dialog's start directory.
    return present(parent, {.kind = TPromptKind::OpenFile, .title = title, .text = folder, .filter = filter}).fileName;
}

QString PromptSaveFile(QWidget *parent, const QString &proposedName, const QString &filter, const QString &title,
                       const QString &defaultSuffix)
{
    // Goes through the TPrompt overload, which sets the kind; the chosen filter is dropped here.
    return PromptSaveFile(parent, {.title = title, .text = proposedName, .filter = filter, .defaultSuffix = defaultSuffix})
        .fileName;
}

TPromptAnswer PromptSaveFile(QWidget *parent, TPrompt dialog)
{
    dialog.kind = TPromptKind::SaveFile;
    return present(parent, dialog);
}
