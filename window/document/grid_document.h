#pragma once

#include "level/grid/cell_edits.h"
#include "level/grid/located_grid.h"
#include "page/field_sizes.h"
#include "window/document/paint_choice.h"
#include "window/document/settings_step.h"

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QTextDocument;

// The rows of the grid whose cells a change may have changed: [first, end); none (first ==
// end) where it changed only text outside the grid's lines, which may have moved the rows.
// all(): the grid was located afresh, and may have moved or changed its size.
struct GridRows {
    std::size_t first = 0;
    std::size_t end = static_cast<std::size_t>(-1);

    [[nodiscard]] bool all() const noexcept { return first == 0 && end == GridRows{}.end; }
};

// The grid in a text area's document, as every view of it reads it, and the one editing
// API of its cells: each edit is one step of the document's own undo stack, or part of the
// stroke that is open. The document's plain text (whose positions are the document's) and
// its grid are kept up to date change by change while they are read (a key typed reads the
// characters it wrote and its line), else read afresh when next asked for, so that a burst
// of changes nobody reads costs one scan. Where the text holds no grid but the level's array,
// the array is the grid (level/grid/array_level.h): shown, checked and edited in place.
class GridDocument : public QObject {
    Q_OBJECT

public:
    // The document's one GridDocument, made when first asked for; the document owns it.
    [[nodiscard]] static GridDocument& of(QTextDocument* document);

    [[nodiscard]] QTextDocument* document() const noexcept { return m_document; }
    [[nodiscard]] const level::LocatedGrid& grid();
    // The plain text the grid was located in.
    [[nodiscard]] std::u16string_view text();

    // Where a text that holds no grid keeps its level's array, and the size to read it at.
    struct ArrayPlace {
        std::size_t start; // its "urr=array (2,"
        page::FieldSizes sizes;
    };
    using ArrayFinder = std::function<std::optional<ArrayPlace>(std::u16string_view text)>;
    // How the level's array is found from now on; its grid is located again.
    void setArrayFinder(ArrayFinder finder);
    // What the finder gives may have changed (the size settings, a page opened): the grid is
    // located again and the views are told.
    void relocate();

    // The code of the cell, when its digits are a number the field can hold (up to 99).
    [[nodiscard]] std::optional<int> codeAt(level::CellPosition position);

    // The edits. Each returns whether it changed the text; cells the grid does not have
    // are left out.
    //
    // Gives each cell the choice: its code, or the quarter of the stamp that falls on the
    // cell when stamps are laid edge to edge from origin; the rule wall makes the cells walls
    // and gives them and the walls beside them the rule's shadows, in the same step; random
    // codes give each cell the code its seed draws for it, and none where the codes paint
    // nothing (paintRefused() says why).
    bool paint(const std::vector<level::CellPosition>& cells, const PaintChoice& choice,
               level::CellPosition origin);
    // Paints the region of cells with start's code (start included) with the choice, its
    // stamps laid from start.
    bool fill(level::CellPosition start, const PaintChoice& choice);
    // Lays stamp with its top-left quarter on topLeft.
    bool lay(level::CellPosition topLeft, const level::Stamp& stamp);
    // Every edit from here to endStroke() is one undo step (a drag of the brush).
    void beginStroke();
    void endStroke();

    enum class Step {
        New,        // a step of its own
        SameAsLast, // part of the step the last apply wrote, when nothing came between
    };
    // Writes edits, made from grid() and text() as they are now, into the document: one
    // undo step. Returns false, changing nothing, when there is nothing to write or when
    // an edit does not match the text (it was made from an older text). Every edit of the
    // map passes through here. The grid's first cell stays 02 and its last 04: edits that
    // would write anything else there are dropped, and edgeCellsKept() says so.
    bool apply(const std::vector<level::CellEdit>& edits, Step step = Step::New);
    // The same with edits of its own, not copied where some must be dropped.
    bool apply(std::vector<level::CellEdit>&& edits, Step step = Step::New);
    // Writes edits that rewrite the whole field (its new size) and the page around it, in
    // text order, as one undo step. Their new field starts with 02 and ends with 04 itself.
    // With sizes, the settings take the new size in that same step, and its undo and redo
    // carry them (a step of the settings alone where the text stays as it is). Returns
    // whether it wrote a step.
    bool rewriteField(const std::vector<level::CellEdit>& edits,
                      const std::optional<SizesChange>& sizes = std::nullopt);
    // Writes edits of the page's text outside the grid (the game's settings in its script),
    // in text order, as one undo step. No cell changes, so the change names no row. Returns
    // whether it wrote a step.
    bool writeOutsideGrid(const std::vector<level::CellEdit>& edits);

signals:
    // The document's text changed; the grid is located again when next asked for.
    void changed(GridRows rows);
    // An apply dropped the edits that would have overwritten the first or the last cell.
    void edgeCellsKept();
    // A paint with random codes painted nothing: why (no code chosen, say).
    void paintRefused(const QString& why);

private:
    explicit GridDocument(QTextDocument* document);
    void locateIfStale();
    // Brings the text and the grid up to date with a change the document reported; the
    // rows whose cells it changed, or none where they are left to be read afresh.
    [[nodiscard]] std::optional<GridRows> follow(int position, int removed, int added);
    [[nodiscard]] bool lastStepIsOurs() const;
    // Applies edits as a step of its own, or as part of the open stroke.
    bool edit(std::vector<level::CellEdit> edits);
    bool write(const std::vector<level::CellEdit>& edits, Step step,
               const std::optional<SizesChange>& sizes = std::nullopt);

    QTextDocument* m_document;
    ArrayFinder m_findArray;
    QString m_text;
    level::LocatedGrid m_grid;
    bool m_stale = true;
    // The rows the apply under way writes, for the change it is about to announce.
    std::optional<GridRows> m_applying;

    // The document's state right after the last apply, to tell whether a later one may
    // join its step.
    struct StepMark {
        int revision = -1;
        int undoSteps = -1;
    };
    StepMark m_lastStep;
    // While a stroke is open: whether it wrote anything yet.
    std::optional<bool> m_strokeWrote;
};
