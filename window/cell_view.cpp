#include "cell_view.h"

#include "cell_backgrounds.h"
#include "cell_highlighter.h"
#include "cell_tooltip.h"

#include <QPlainTextEdit>

// Gives a text area its cell-kind view: a highlighter on its document, painted cell backgrounds
// and cell tooltips.
void showCellKinds(QPlainTextEdit* edit)
{
    auto* const highlighter = new CellHighlighter(edit->document());
    new CellBackgrounds(edit, highlighter);
    new CellTooltip(edit);
}
