#pragma once

#include "level/field/scatter.h"

#include <QObject>
#include <QString>
#include <optional>

class GridDocument;
class MapView;
class QWidget;
class ScatterDialog;

// «Рассыпать…» on the map: its dialog, and the layout of the dialog's rows on the selection
// (else the whole field) for its seed, shown on the map while the dialog is open and laid
// again whenever a row, the seed, the text or the selection changes. «Рассыпать» writes that
// same layout (the same function on the same inputs) as one undo step and says what it placed.
class MapScatter : public QObject {
    Q_OBJECT

public:
    // window: the dialog's parent.
    MapScatter(GridDocument& document, MapView& view, QWidget* window);

    // Shows the dialog (it keeps its rows and seed from the last time) and the preview.
    void open();
    [[nodiscard]] ScatterDialog& dialog() const { return *m_dialog; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // What «Рассыпать» placed: brief, how many cells of how many asked; whole, the seed, then
    // a line a row.
    void message(const QString& brief, const QString& whole);

private:
    // The layout of the dialog as it stands; none (the dialog says why) where it cannot be
    // laid.
    [[nodiscard]] std::optional<level::ScatterLayout> layout();
    // The layout previewed on the map and told in the dialog.
    void refresh();
    void scatter();
    void closed();

    GridDocument& m_document;
    MapView& m_view;
    ScatterDialog* m_dialog;
    bool m_placed = false;
};
