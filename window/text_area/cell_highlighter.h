#pragma once

#include "level/grid/grid_row.h"
#include "level/grid/located_grid.h"

#include <QObject>
#include <vector>

class QTextBlock;
class QTextDocument;

// Finds the grid rows of a document, after every change, and gives the digits of the
// cells that need it their own look (light digits on dark backgrounds, the marked codes);
// CellBackgrounds paints the backgrounds of the cells under the text.
//
// Display only: the digits' looks live in the blocks' layouts, as a syntax highlighter's
// do, so the text, the clipboard, undo and every command see the document unchanged.
// It is not a QSyntaxHighlighter because that one copies every changed block and keeps
// a format per character of it before asking what to colour, which for one pasted line
// of many megabytes costs far more than the paste; this one looks at a block's length
// first and leaves lines longer than any grid row untouched. Backgrounds are painted
// rather than set as formats because every format splits a line into separately laid
// out and drawn pieces, which for a grid full of cells makes typing slow.
class CellHighlighter : public QObject {
    Q_OBJECT

public:
    // Looks at document now and after every change; the document owns the highlighter.
    explicit CellHighlighter(QTextDocument* document);

    // Lines longer than this are never taken for grid rows, as by the grid's locator.
    static constexpr int kLongestRow = static_cast<int>(level::kLongestGridLine);

    // Whether the highlighter took block for a grid row when it last looked at it.
    [[nodiscard]] static bool isGridRow(const QTextBlock& block);

    // Gives the digits of every coloured cell their own colour, not only those that
    // need it on any text area (for a text area whose own text is light, as in a dark
    // theme, on which the light cell colours would hide it). Looks at the whole
    // document again when this changes.
    void setColourAllDigits(bool all);

private:
    void recolour(int from, int charsRemoved, int charsAdded);
    void recolourAll();
    // Returns whether the block's colours changed.
    bool recolourBlock(QTextBlock block);

    QTextDocument* m_document;
    bool m_colourAllDigits = false;
    std::vector<level::GridCell> m_cells; // reused from block to block
};
