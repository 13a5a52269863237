/*
 * Builds and runs a modal chooser for a computer name, and supplies small path and
 * screen-placement helpers. BrowseComputer creates the dialog, sizes it and centres it on the
 * primary screen through CenteredRect and FitRectToScreen. It writes the trimmed name back only
 * when the dialog is accepted. The OK button stays disabled while the trimmed text is empty, and
 * the same trimming produces the returned name.
 */
#include "CompName.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The computer chooser: a prompt, the name box, OK and Cancel (and an inert Help button on request).
class TBrowseComputerDlg final : public QDialog
{
public:
    TBrowseComputerDlg(QWidget *parent, const QString &text, const QString &initialName, bool withHelp)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("BrowseComputerDlg"));
        auto *layout = new QVBoxLayout(this);
        if (!text.isEmpty())
            layout->addWidget(new QLabel(text, this));
        FName = new QLineEdit(initialName, this);
        FName->setObjectName(QStringLiteral("edtComputerName"));
        layout->addWidget(FName);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        if (withHelp)
            buttons->addButton(QCoreApplication::translate("CompName", "&Справка"), QDialogButtonBox::HelpRole);
        layout->addWidget(buttons);
        QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
        // The textChanged connection is made after the text is already set, so OK gets its first
        // state here.
        ok->setEnabled(!ComputerNameFromInput(initialName).isEmpty());
        connect(FName, &QLineEdit::textChanged, ok, [ok](const QString &input) {
            ok->setEnabled(!ComputerNameFromInput(input).isEmpty());
        });
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

    QString chosenName() const { return ComputerNameFromInput(FName->text()); }

private:
    QLineEdit *FName = nullptr;
};

} // namespace

bool BrowseComputer(QWidget *parentWindow, QString &computerName, const QString &text, int helpContext)
{
    TBrowseComputerDlg dialog(parentWindow, text, computerName, helpContext != 0);
    dialog.adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        dialog.move(CenteredRect(dialog.frameGeometry(), screen->size()).topLeft());
    // A blank name counts as a cancel and leaves computerName unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenName().isEmpty())
        return false;
    computerName = dialog.chosenName();
    return true;
}

QString ComputerNameFromInput(const QString &input)
{
    return input.trimmed();
}

QString RemoveBackSlash(const QString &path)
{
    // A drive root such as "C:\" keeps its backslash, "C:\dir\" becomes "C:\dir", and the size
    // check leaves a lone "\" as it is.
    const bool driveRoot = path.size() == 3 && path[0].isLetter() && path[1] == u':' && path[2] == u'\\';
    if (path.size() > 1 && path.endsWith(QLatin1Char('\\')) && !driveRoot)
        return path.left(path.size() - 1);
    return path;
}

bool DirExists(const QString &path)
{
    return QFileInfo(path).isDir();
}

QRect CenteredRect(const QRect &window, const QSize &screen)
{
    QRect centred = window;
    // Integer halves: a window 300 wide on a screen 1024 wide goes to x 362. A window wider than
    // the screen gets a negative x, which FitRectToScreen clamps to 0.
    centred.moveTo((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
    return FitRectToScreen(centred, screen);
}

QRect FitRectToScreen(const QRect &rect, const QSize &screen)
{
    QRect fitted = rect;
    // The far edges are fitted first, so for a rectangle larger than the screen the near-edge
    // clamp wins and the top-left corner stays visible.
    if (fitted.x() + fitted.width() > screen.width())
        fitted.moveLeft(screen.width() - fitted.width());
    if (fitted.x() < 0)
        fitted.moveLeft(0);
    if (fitted.y() + fitted.height() > screen.height())
        fitted.moveTop(screen.height() - fitted.height());
    if (fitted.y() < 0)
        fitted.moveTop(0);
    return fitted;
}
