/*
 * Gets undo and redo keys typed in a box, or in any of its direct widget children, to the text
 * area instead of the box. An event filter installed on each of them recognises the keys and calls
 * the text area's own undo or redo. A key that is neither stays with the widget it was typed in.
 */
#include "window/document/undo_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPlainTextEdit>

namespace {

enum class UndoKey { None, Undo, Redo };

UndoKey undoKeyOf(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Undo)) {
        return UndoKey::Undo;
    }
    if (event.matches(QKeySequence::Redo)) {
        return UndoKey::Redo;
    }
    // The keypad flag is dropped so a combination matches whichever key produced it; Ctrl+Shift+Z
    // and Ctrl+Y count as redo even where the platform's Redo sequence is only one of them.
    const QKeyCombination key(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    if (key == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || key == (Qt::CTRL | Qt::Key_Y)) {
        return UndoKey::Redo;
    }
    return UndoKey::None;
}

// Takes the keys in the box, and in the spin box's text box that receives them in turn.
class UndoKeysFilter : public QObject {
public:
    UndoKeysFilter(QPlainTextEdit& memo, QObject* parent) : QObject(parent), m_memo(memo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const UndoKey key = undoKeyOf(*static_cast<QKeyEvent*>(event));
        if (key == UndoKey::None) {
            return QObject::eventFilter(watched, event);
        }
        // Accepting the ShortcutOverride makes Qt send the key on as a KeyPress instead of firing
        // a window shortcut; the undo itself runs only on that KeyPress, so a key does it once.
        event->accept();
        if (type == QEvent::KeyPress) {
            // The text area's own path, so that its cursor goes where the change was.
            if (key == UndoKey::Undo) {
                m_memo.undo();
            } else {
                m_memo.redo();
            }
        }
        return true;
    }

private:
    QPlainTextEdit& m_memo;
};

} // namespace

void sendUndoKeysTo(QPlainTextEdit& memo, QWidget& box)
{
    auto* filter = new UndoKeysFilter(memo, &box);
    box.installEventFilter(filter);
    // Only direct children get the filter, since children() lists no deeper descendants.
    for (QObject* child : box.children()) {
        if (child->isWidgetType()) {
            child->installEventFilter(filter);
        }
    }
}
