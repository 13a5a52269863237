/*
 * Filters what the password box takes in. Typed characters are checked one by one with
 * PasswordCharAccepted. The paste shortcut, the context menu's paste, a middle-click selection
 * paste and a drop all go through pasteAllowed, which asks the optional check set by
 * setPasteCheck. Refused input is accepted here and never reaches the base class.
 */
#include "PasswordEdit.h"

#include "shell/MainWindowLogic.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

TPasswordEdit::TPasswordEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

bool TPasswordEdit::pasteAllowed(const QString &text) const
{
    // Without an installed check, every paste is allowed.
    return !FPasteCheck || FPasteCheck(text);
}

void TPasswordEdit::checkedPaste()
{
    if (pasteAllowed(QGuiApplication::clipboard()->text()))
        paste();
}

void TPasswordEdit::keyPressEvent(QKeyEvent *event)
{
    // Tested before the character filter, because the paste shortcut carries a modifier and would
    // otherwise reach the base class's own unchecked paste.
    if (event->matches(QKeySequence::Paste)) {
        checkedPaste();
        event->accept();
        return;
    }
    // These keys pass unfiltered: keys with Ctrl, Meta or Alt, Delete, Backspace, and keys without
    // text such as arrows. A text with any refused character, say "a", is dropped.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    const bool editingKey = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    const QString text = event->text();
    if (!shortcut && !editingKey && !text.isEmpty()
        && !std::all_of(text.cbegin(), text.cend(), PasswordCharAccepted)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TPasswordEdit::mouseReleaseEvent(QMouseEvent *event)
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()
        && !pasteAllowed(clipboard->text(QClipboard::Selection))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TPasswordEdit::dropEvent(QDropEvent *event)
{
    if (event->mimeData()->hasText() && !pasteAllowed(event->mimeData()->text())) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TPasswordEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction *pasteAction = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        // Cuts the standard link to the unchecked paste slot before the action is routed through
        // checkedPaste.
        pasteAction->disconnect();
        connect(pasteAction, &QAction::triggered, this, &TPasswordEdit::checkedPaste);
    }
    menu->popup(event->globalPos());
}

void TPasswordEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A message box or a menu taking the focus is not the user leaving the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit left();
}
