#pragma once

#include <QObject>

class MapView;
class QKeyEvent;
class QWidget;

// The map's single keys — the tools' letters (B, R, F, L, O, S…), the commands' letters (X, Y,
// G), Delete and Esc — wherever the focus is in the map window: in the palette or the check's
// list they act on the map as they do while the map has the focus. Not in a field that takes
// text, which keeps its letters, nor in the dialogs the map opens, which are windows of their
// own. Digits, Enter, Space and the arrows stay with the list that has the focus: there they
// choose a code or a finding.
class MapSingleKeys : public QObject {
    Q_OBJECT

public:
    // Watches the keys of window, which holds view; owned by window.
    MapSingleKeys(QWidget& window, MapView& view);

    // Whether event's key is one of the map's single keys.
    [[nodiscard]] static bool isSingleKey(const QKeyEvent& event);
    // Whether widget takes the keys as text: an editable line, spin box, text or combo box.
    [[nodiscard]] static bool takesText(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    MapView& m_view;
};
