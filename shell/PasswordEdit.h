#pragma once

#include <QLineEdit>

#include <functional>

// The operator password box: typing passes only digits, ".", Backspace and Tab; every way of pasting
// (shortcut, context menu, middle click, drop) asks the paste check first and pastes nothing when it
// refuses; leaving the box by the user emits left().
class TPasswordEdit final : public QLineEdit
{
    Q_OBJECT
public:
    using PasteCheck = std::function<bool(const QString &text)>;

    explicit TPasswordEdit(QWidget *parent = nullptr);
    void setPasteCheck(PasteCheck check) { FPasteCheck = std::move(check); }
    // Pastes the clipboard's text when the check accepts it.
    void checkedPaste();

signals:
    void left();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool pasteAllowed(const QString &text) const;

    PasteCheck FPasteCheck;
};
