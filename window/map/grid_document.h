#pragma once

#include "grid/cell_edits.h"
#include "grid/located_grid.h"

#include <QObject>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

class QTextDocument;

// The grid in a text area's document, as every view of it reads it, and the one way the
// views change its cells: a list of cell edits written as one step of the document's own
// undo stack. The grid is located afresh in the document's plain text (whose positions are
// the document's) when it is first asked for after a change, so that a burst of changes
// costs one scan.
class GridDocument : public QObject {
    Q_OBJECT

public:
    // The one model of document, made when first asked for; the document owns it.
    [[nodiscard]] static GridDocument& of(QTextDocument* document);

    [[nodiscard]] QTextDocument* document() const noexcept { return m_document; }
    [[nodiscard]] const level::LocatedGrid& grid();
    // The plain text the grid was located in.
    [[nodiscard]] std::u16string_view text();

    // The code of the cell, when its digits are a number the field can hold (up to 99).
    [[nodiscard]] std::optional<int> codeAt(level::CellPosition position);

    enum class Step {
        New,        // a step of its own
        SameAsLast, // part of the step the last apply wrote, when nothing came between
    };
    // Writes edits, made from grid() and text() as they are now, into the document: one
    // undo step. Returns false, changing nothing, when there is nothing to write or when
    // an edit does not match the text (it was made from an older text).
    bool apply(const std::vector<level::CellEdit>& edits, Step step = Step::New);

signals:
    // The document's text changed; the grid is located again when next asked for.
    void changed();

private:
    explicit GridDocument(QTextDocument* document);
    void locateIfStale();
    [[nodiscard]] bool lastStepIsOurs() const;

    QTextDocument* m_document;
    QString m_text;
    level::LocatedGrid m_grid;
    bool m_stale = true;

    // The document's state right after the last apply, to tell whether a later one may
    // join its step.
    struct StepMark {
        int revision = -1;
        int undoSteps = -1;
    };
    StepMark m_lastStep;
};
