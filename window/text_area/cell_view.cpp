/*
 * Sets up the cell display on edit: the highlighter comes first, since the backgrounds take it and
 * the tooltip reads its rows.
 */
#include "window/text_area/cell_view.h"

#include "window/text_area/cell_backgrounds.h"
#include "window/text_area/cell_highlighter.h"
#include "window/text_area/cell_tooltip.h"

#include <QPlainTextEdit>

void showCellKinds(QPlainTextEdit* edit)
{
    auto* const highlighter = new CellHighlighter(edit->document());
    new CellBackgrounds(edit, highlighter);
    new CellTooltip(edit);
}
