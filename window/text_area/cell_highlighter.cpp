#include "window/text_area/cell_highlighter.h"

#include "files/text_bridge.h"
#include "picture/cell_palette.h"

#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The block states the highlighter leaves, so that the hint and the backgrounds know the
// rows without scanning every line again, and so that a line whose layout holds no looks
// of the highlighter's is not given a layout just to be told so.
constexpr int kOtherState = 0;
constexpr int kGridRowState = 1;
constexpr int kGridRowWithLooksState = 2; // some digits have a look of their own

bool mayBeginARow(const QTextBlock& block)
{
    return level::mayBeginGridRow(block.document()->characterAt(block.position()).unicode());
}

} // namespace

CellHighlighter::CellHighlighter(QTextDocument* document) : QObject(document), m_document(document)
{
    connect(document, &QTextDocument::contentsChange, this, &CellHighlighter::recolour);
    recolourAll();
}

void CellHighlighter::setColourAllDigits(bool all)
{
    if (all != m_colourAllDigits) {
        m_colourAllDigits = all;
        recolourAll();
    }
}

void CellHighlighter::recolourAll()
{
    int firstChanged = -1;
    int lastChanged = -1;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        if (recolourBlock(block)) {
            if (firstChanged < 0) {
                firstChanged = block.position();
            }
            lastChanged = block.position() + block.length();
        }
    }
    if (firstChanged >= 0) {
        m_document->markContentsDirty(firstChanged, lastChanged - firstChanged);
    }
}

bool CellHighlighter::isGridRow(const QTextBlock& block)
{
    return block.userState() == kGridRowState || block.userState() == kGridRowWithLooksState;
}

void CellHighlighter::recolour(int from, int /*charsRemoved*/, int charsAdded)
{
    // Only the blocks that hold changed text: a cell's colour depends on its own line.
    QTextBlock block = m_document->findBlock(from);
    const QTextBlock last = m_document->findBlock(from + charsAdded);
    while (block.isValid()) {
        if (recolourBlock(block)) {
            m_document->markContentsDirty(block.position(), block.length());
        }
        if (block == last) {
            break;
        }
        block = block.next();
    }
}

bool CellHighlighter::recolourBlock(QTextBlock block)
{
    const bool hadLooks = block.userState() == kGridRowWithLooksState;
    QList<QTextLayout::FormatRange> ranges;
    bool gridRow = false;
    // Cheap tests before the block's text is copied: its length and its first character.
    if (block.length() - 1 <= kLongestRow && mayBeginARow(block)) {
        const QString text = block.text();
        gridRow = level::scanGridRow(textView(text), m_cells);
        for (const level::GridCell& cell : m_cells) {
            const QTextCharFormat& format = m_colourAllDigits
                                                ? cell_palette::formatFor(cell.code)
                                                : cell_palette::digitsFormatFor(cell.code);
            if (format.propertyCount() > 0) {
                ranges.append(
                    {static_cast<int>(cell.offset), static_cast<int>(cell.length), format});
            }
        }
    }
    block.setUserState(!gridRow           ? kOtherState
                       : ranges.isEmpty() ? kGridRowState
                                          : kGridRowWithLooksState);
    if (ranges.isEmpty() && !hadLooks) {
        return false;
    }
    block.layout()->setFormats(ranges);
    return true;
}
