#include "window/map/map_single_keys.h"

#include "window/map/map_view.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

MapSingleKeys::MapSingleKeys(QWidget& window, MapView& view)
    : QObject(&window), m_window(window), m_view(view)
{
    // A key goes to the focused widget first, whose own handling (a list's search by the
    // first letters) would take it: only the application's filter sees it before.
    qApp->installEventFilter(this);
}

bool MapSingleKeys::isSingleKey(const QKeyEvent& event)
{
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    const int key = event.key();
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || key == Qt::Key_Delete || key == Qt::Key_Escape;
}

bool MapSingleKeys::takesText(const QWidget& widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        return !line->isReadOnly();
    }
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) {
        return !spin->isReadOnly();
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(&widget)) {
        return !text->isReadOnly();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
        return !plain->isReadOnly();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        return combo->isEditable();
    }
    return false;
}

bool MapSingleKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto& widget = static_cast<const QWidget&>(*watched);
    // Only where the key lands first, the focused widget: not again as it passes to the
    // widget's parents unused. The map itself, the menu bar and other windows (the dialogs the
    // map opens) keep their keys.
    if (!widget.hasFocus() || widget.window() != &m_window || &widget == &m_view ||
        m_view.isAncestorOf(&widget) || qobject_cast<const QMenuBar*>(&widget) != nullptr) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return isSingleKey(key) && !takesText(widget) && m_view.handleKey(key);
}
